#include "assets/pictures/change_image_language_type.h"

#include "assets/files/encrypt_decrypt.h"
#include "assets/files/file_search.h"
#include "assets/pictures/get_texture2d_or_sprite.h"
#include "assets/pictures/image_components.h"
#include "core/config.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

// Counts one load for as long as its routine lives, however that ends.
struct CountedLoad {
  CountedLoad() { Add(1); }
  CountedLoad(const CountedLoad&) = delete;
  ~CountedLoad() { Add(-1); }

  static void Add(int loads) {
    ChangeImageLanguageType::count += loads;
    ChangeImageLanguageType::isProcessing = ChangeImageLanguageType::count > 0;
  }
};

}  // namespace

Routine<> ChangeImageLanguageType::LoadPicture() {
  const std::string name = FileStem(baseFileName) + Config::GetLanguage() + FileExtension(baseFileName);
  auto path = FileSearch::FindFile(Encrypt_Decrypt::EncryptionString(name));
  if (!path) path = FileSearch::FindFile(name);
  if (!path) co_return;

  const CountedLoad counted;
  co_await NextFrame();  // the frame that builds a screen is long enough
  SpritePtr sprite = GetTexture2DorSprite::SpriteFromFile(*path);
  if (Image* image = Owner().Get<Image>(); image && sprite) ShowAtNativeSize(*image, std::move(sprite));
}

}  // namespace orchard
