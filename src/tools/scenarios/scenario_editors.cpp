/*
 * Fetches a test picture from the server, shows it behind the first main text and posts it back on
 * request. The decoded picture stays in tex between the two steps, so sending does nothing until a
 * fetch has succeeded. Both share isProcessing, so a request made while either runs is dropped.
 */
#include "tools/scenarios/scenario_editors.h"

#include "assets/pictures/get_texture2d_or_sprite.h"
#include "engine/base/scoped_flag.h"
#include "tools/authoring/authoring_server.h"

namespace orchard::tools {
namespace {

constexpr const char* kTestPicture = "test.png";

}  // namespace

Routine<> CreateStoryManager::GetImageProcessing() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  const std::string bytes = co_await authoring::FetchImage(kTestPicture);
  auto picture = DecodeBitmap(bytes);
  // Returns before tex is assigned, so a failed fetch keeps the earlier picture. The second
  // argument tells an empty reply from bytes that could not be decoded.
  if (!picture) co_return authoring::TellNoImage(kTestPicture, bytes.empty());
  tex = std::move(picture);
  Image& face = *inputfield_honbun01->Owner().Get<Image>();
  // tex is not moved from here, since PushImageProcessing encodes it later.
  face.sprite = GetTexture2DorSprite::SpriteFromTexture2D(std::make_shared<Texture>(*tex));
  face.SetNativeSize();
}

Routine<> CreateStoryManager::PushImageProcessing() {
  if (isProcessing || !tex) co_return;
  const ScopedFlag processing(isProcessing);
  co_await authoring::Ask(authoring::PostParts("UpLoadPNG", {{"file", EncodePng(*tex), kTestPicture, "image/png"}}));
}

}  // namespace orchard::tools
