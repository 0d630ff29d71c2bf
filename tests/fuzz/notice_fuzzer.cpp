// Lays out a notice's body as the notice screen does: its paragraphs as text, and its pictures with where they lead.
#include "assets/bundles/my_asset_bundle_manager.h"
#include "engine/scene/object.h"
#include "features/banners/jump.h"
#include "features/notices/notice_entries.h"
#include "features/notices/notice_markup.h"
#include "fuzz/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  Driver& game = PrepareFuzzing();
  Object& content = CreatePersistent("Content");
  for (const NoticeBlock& block : ParseInfoScript(BytesOf(data, size))) {
    if (const auto* image = std::get_if<NoticeImage>(&block)) {
      JumpCharacter(image->characterIDs);
      if (SpritePtr sprite = MyAssetBundleManager::GetAssetBundleBANNER(image->sprite)) {
        AddNoticeImage(content, std::move(sprite));
      }
    } else {
      AddNoticeText(content, std::get<std::string>(block));
    }
  }
  game.Wait();
  Destroy(content);
  return 0;
}
