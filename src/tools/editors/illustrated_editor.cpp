#include "tools/editors/illustrated_editor.h"

#include <cmath>

#include <fmt/format.h>

#include "assets/pictures/get_texture2d_or_sprite.h"
#include "core/language.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/unicode.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"

namespace orchard::tools {
namespace {

constexpr Vec2 kLargestPreview{900, 300};
constexpr Vec2 kEmptyPreview{300, 300};
// An answer of exactly this many characters is how a server says that it has no such image.
constexpr int kNoImageLength = 512;

constexpr Caption kNoSuchImage{"サーバーに画像「{}」はありません。", "The server has no image “{}”.",
                               "Der Server hat kein Bild „{}“.", "Le serveur n’a pas d’image « {} »."};
constexpr Caption kNoPicture{"「{}」は画像として読み込めませんでした。", "“{}” could not be read as a picture.",
                             "„{}“ konnte nicht als Bild gelesen werden.", "« {} » n’a pas pu être lu comme image."};

Vec2 Shrunk(Vec2 size, float factor) {
  return factor > 1 ? Vec2{std::trunc(size.x / factor), std::trunc(size.y / factor)} : size;
}

}  // namespace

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
  // A request that failed has said so already.
  if (tex || request_line::Now().kind == request_line::Kind::kFailed) co_return;
  const bool none = bytes.empty() || CharacterCount(bytes) == kNoImageLength;
  request_line::Failed(
      fmt::format(fmt::runtime((none ? kNoSuchImage : kNoPicture).Now()), inputfield_itemImageURL->Value()));
}

}  // namespace orchard::tools
