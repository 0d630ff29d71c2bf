/*
 * Draws round medallions and a plate that sets a number before a change against the one after it,
 * and words amounts for both. The two kinds of medallion rest on the same disc, which mixes its
 * pale fills and its border from one colour. A missing number becomes empty text, so it cannot be
 * mistaken for 0.
 */
#include "common/look/item_art.h"

#include "assets/pictures/sprite_atlas_manager.h"
#include "engine/base/strings.h"
#include "ui/kit/surfaces.h"

namespace orchard {
namespace {

using namespace kit;

// The margin is a fraction of the parent: 0.16 leaves the middle 68 percent of each side.
constexpr Placement Share(float margin) { return {{margin, margin}, {1 - margin, 1 - margin}}; }

Object& Disc(Object& parent, std::string name, const Placement& place, Color color) {
  Object& disc = parent.AddChild(std::move(name), place);
  // Taken from the size at building time. A disc 128 wide gets 64, and the inner one, 84 percent
  // as wide, gets 53.76.
  const float radius = disc.ActualSize().x / 2;
  Paint(disc, Lerp(kPaper, color, 0.14f), {.radius = radius});
  Shape(disc, "Inner", Share(0.08f), Lerp(kWhite, color, 0.05f), {.radius = radius * 0.84f});
  Border(disc, color.WithAlpha(0.6f), 0, radius, 2);
  return disc;
}

}  // namespace

SpritePtr ItemSprite(std::string_view imagePath) {
  return imagePath.empty() ? nullptr : SpriteAtlasManager::FindSprite(FileStem(imagePath));
}

std::string CountText(std::optional<int> count) { return count ? "×" + NumberText(count) : ""; }

std::string NumberText(std::optional<int> number) { return number ? std::to_string(*number) : ""; }

Image& Medallion(Object& parent, std::string name, const Placement& place, Color color) {
  return Picture(Disc(parent, std::move(name), place, color), "Picture", SpritePtr(), Share(0.16f));
}

void EmblemMedallion(Object& parent, const Emblem& emblem, const Placement& place) {
  Icon(Disc(parent, "Emblem", place, emblem.color), "Icon", emblem.icon, Share(0.25f), emblem.color);
}

BeforeAndAfter ChangePlate(Object& parent, const Emblem& emblem, const Placement& place) {
  Object& plate = Shape(parent, "Change", place, Lerp(kWhite, emblem.color, 0.1f)).Owner();
  Icon(plate, "Emblem", emblem.icon, at::MiddleLeft(24, 44, 44), emblem.color);
  Icon(plate, "Arrow", "arrow_forward", at::Size(40, 40), kGold);
  return {Label(plate, "Before", "", at::Centre(-110, 2, 160, 72), kDisplay.Sized(44).In(kFadedInk)),
          Label(plate, "After", "", at::Centre(110, 2, 160, 72), kDisplay.In(emblem.color))};
}

}  // namespace orchard
