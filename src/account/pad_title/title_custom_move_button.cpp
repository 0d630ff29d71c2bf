/*
 * Moves a highlight through the list of entries with the pad and loads the chosen entry's screen.
 * OnUpdate polls the pad, and both it and the row buttons end in Choose, which works once per
 * visit.
 */
#include "account/pad_title/title_custom_move_button.h"

#include "assets/panels/common_ui.h"
#include "engine/scene/screens.h"
#include "ui/hand_over/return_points.h"
#include "ui/kit/sound.h"
#include "ui/motion/auto_move.h"
#include "ui/pad/pad_input.h"

namespace orchard {
namespace {

constexpr int kFramesBetweenMoves = 15;
constexpr int kSlideTime = 200;
constexpr int kVoicedEntries = 3;

}  // namespace

void TitleCustomMoveButton::OnUpdate() {
  if (changescene_) return;
  // Only a held direction resets the count, so holding it moves on every 15 frames, while a pad
  // idle for longer is answered at once.
  if (time_ >= kFramesBetweenMoves) {
    const Vec2 direction = PadDirection();
    const int count = static_cast<int>(on.size());
    // Adding the count keeps the remainder from going negative: with 8 entries, focus 0 and y = 1,
    // (0 - 1 + 8) % 8 = 7, the last entry.
    MoveFocus((focus - static_cast<int>(direction.y) + count) % count);
    if (direction != Vec2{}) time_ = 0;
  }
  ++time_;
  if (InputFunction::GetDecideButtonDown()) Choose(focus);
}

void TitleCustomMoveButton::MoveFocus(int entry) {
  if (entry == focus) return;
  if (auto* move = on[focus]->Get<AutoMove>(); move && focus < std::ssize(kSlideAway)) {
    move->AutoMoveDisable(static_cast<int>(kSlideAway[focus].x), static_cast<int>(kSlideAway[focus].y), kSlideTime);
  } else {
    on[focus]->SetActive(false);
    off[focus]->SetActive(true);
  }
  kit::PlaySound(kit::Sound::kSelect);
  focus = entry;
  Highlight();
}

void TitleCustomMoveButton::Highlight() const {
  off[focus]->SetActive(false);
  // Hiding it first ends a slide that may still be running.
  on[focus]->SetActive(false);
  on[focus]->SetActive(true);
}

void TitleCustomMoveButton::Choose(int entry) {
  // The flag also stops OnUpdate, so later presses cannot load a second screen.
  if (std::exchange(changescene_, true)) return;
  MoveFocus(entry);
  if (entry < kVoicedEntries) CommonUI::PlaySysVoice("");
  ReturnSelectUI::returnUIName = returnUIName;
  ReturnSelectUI::returnShowType = returnShowType;
  screens::LoadAsync(nextscene[entry]);
}

}  // namespace orchard
