/*
 * Builds the pieces that the album screens share: the backdrop with its resident, the rows, the
 * mounted stills and the notices. AddResidentScene makes the figure together with the component
 * that drives it; ShowTab then picks both sprites, and the late update hides the figure while the
 * list reaches its head. Rows and mounts are built without a sound, which leaves it to the action
 * to play one.
 */
#include "story/albums/album_look.h"

#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "engine/storage/resources.h"

namespace orchard {

using namespace kit;

void ResidentScene::ShowTab(int tab) {
  // Characters count from 1 and tabs from 0, so tab 0 gives character 1. A tab at or past
  // kResidentCount gives 0, which has a backdrop but no figure.
  const int character = tab < kResidentCount ? tab + 1 : 0;
  backdrop->sprite = resources::Sprite(PlaceOf(character));
  figure->sprite = character > 0 ? resources::Sprite("portrait/" + ResidentOf(character).prefix) : nullptr;
}

void ResidentScene::OnLateUpdate() {
  constexpr float kHair = 64;
  if (!list) return;
  // The layout must be current before the content's height is read, or entries added in this frame
  // would not count. With the list's top at 1000 and the figure's at 650, the figure goes once the
  // content is taller than 414, since 1000 - 414 is 650 - 64.
  LayOut(*list->content);
  const float listEnd = list->Owner().WorldRect().max.y - list->content->ActualSize().y;
  figure->Owner().SetActive(listEnd >= figure->Owner().WorldRect().max.y - kHair);
}

ResidentScene& AddResidentScene(Object& screen, float top) {
  Object& backdrop = *Handle<Object>(screen.Find("Backdrop"));
  auto& scene = backdrop.Add<ResidentScene>();
  scene.backdrop = backdrop.Get<Image>();
  scene.figure = Picture(backdrop, "Figure", SpritePtr(), at::TopRight(-56, top, 480, 840));
  return scene;
}

Button& BuildAlbumRow(Object& entry, const AlbumRow& row, Action action) {
  Button& button = CardButton(entry, "Button", std::move(action), at::Fill(), Sound::kNone);
  Object& card = button.Owner();
  const Color ink = row.locked ? kFadedInk : row.accent;
  Object& disc = Shape(card, "Disc", at::MiddleLeft(16, 64, 64), Lerp(kWhite, ink, 0.18f), {.radius = kRound}).Owner();
  Icon(disc, "Emblem", row.locked ? "lock" : row.icon, at::Size(36, 36), ink);
  // The disc ends at 16 + 64 = 80, so the words begin 16 after it; on the right they stop 8 short
  // of the hint, which takes 20 + 40.
  Label(card, "Text", row.text, at::Fill(96, 6, 68, 6), kHeading.Sized(28).In(row.locked ? kFadedInk : kInk));
  if (!row.locked) Icon(card, "Hint", row.hint, at::MiddleRight(20, 40, 40), kGold);
  Badge(card, "Icon").SetActive(row.unread);
  return button;
}

Image& BuildMountedStill(Object& holder, Action action) {
  Button& button = CardButton(holder, "Button", std::move(action), at::Size(kMountSize.x, kMountSize.y), Sound::kNone);
  // The locked look is the default, so a caller that finds no picture can leave it as it is.
  Image& picture = Picture(button.Owner(), "Picture", kLockedStill, at::Size(kThumbnailSize.x, kThumbnailSize.y),
                           Image::Fit::kCover);
  picture.cornerRadius = 12;
  button.targetGraphic = picture;
  return picture;
}

Text& BuildNotice(Object& parent, std::string name, const Words& words, const Placement& place) {
  Object& pill =
      Shape(parent, std::move(name), place, kPaper.WithAlpha(0.94f), {.radius = kRound, .shadow = true}).Owner();
  return Label(pill, "Label", words, at::Fill(28, 4, 28, 4), kBody.Centred());
}

}  // namespace orchard
