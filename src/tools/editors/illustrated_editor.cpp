/*
 * Fetches the picture whose address stands in the URL field and shows it scaled to the preview
 * box, or puts the no-image mark in its place. The fetch shares `isProcessing` with the save of
 * the base editor, so the two exclude each other.
 */
#include "tools/editors/illustrated_editor.h"

#include <cmath>

#include "assets/pictures/get_texture2d_or_sprite.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/unicode.h"
#include "tools/authoring/authoring_server.h"

namespace orchard::tools {
namespace {

constexpr Vec2 kLargestPreview{900, 300};
constexpr Vec2 kEmptyPreview{300, 300};
// An answer of exactly this many characters is how a server says that it has no such image.
constexpr int kNoImageLength = 512;

Vec2 Shrunk(Vec2 size, float factor) {
  return factor > 1 ? Vec2{std::trunc(size.x / factor), std::trunc(size.y / factor)} : size;
}

}  // namespace

// The second pass measures the already narrowed size, which keeps the proportions but for the
// truncation: 1800 by 1200 becomes 900 by 600, then 450 by 300.
Vec2 PreviewSize(Vec2 picture) {
  const Vec2 narrowed = Shrunk(picture, picture.x / kLargestPreview.x);
  return Shrunk(narrowed, narrowed.y / kLargestPreview.y);
}

Routine<> IllustratedEditor::GetImageProcessing() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  const std::string bytes = co_await authoring::FetchImage(inputfield_itemImageURL->Value());
  tex = CharacterCount(bytes) == kNoImageLength ? nullptr : GetTexture2DorSprite::Texture2DFromBinary(bytes);
  itemImage->sprite = GetTexture2DorSprite::SpriteFromTexture2D(tex);
  noImageMark->SetActive(!tex);
  itemImage->Owner().size = tex ? PreviewSize(tex->Size()) : kEmptyPreview;
  if (!tex) {
    authoring::TellNoImage(inputfield_itemImageURL->Value(), bytes.empty() || CharacterCount(bytes) == kNoImageLength);
  }
}

}  // namespace orchard::tools
