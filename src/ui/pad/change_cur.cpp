/*
 * Moves a focus index by the pad's vertical direction, with a wait between moves, and shows the
 * marks, labels and explanation that belong to it. `OnUpdate` works out the new index and `MoveTo`
 * applies it. Nothing moves while `Config::upDateStop` is raised.
 */
#include "ui/pad/change_cur.h"

#include "core/config.h"
#include "ui/kit/sound.h"
#include "ui/pad/pad_input.h"
#include "ui/utilities/native_sprite.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

constexpr int kRepeatFrames = 10;

}  // namespace

void ChangeCur::OnEnable() {
  focus_ = inheritance && inheritanceChangeCur ? inheritanceChangeCur->GetFocus() : GetFocus();
  ShowOnly(_curobject, focus_);
  // A direction already held when the cursor appears has no effect for the first ten updates.
  time_ = 0;
}

void ChangeCur::OnUpdate() {
  if (!Config::upDateStop && time_ >= kRepeatFrames && !_curobject.empty()) {
    const Vec2 direction = PadDirection();
    const int count = static_cast<int>(_curobject.size());
    // Up is positive but the index grows downwards. The cast drops fractions, so a tilt of 0.6
    // does not move the cursor.
    const int item = focus_ - static_cast<int>(direction.y);
    MoveTo(item >= count ? 0 : item < 0 ? count - 1 : item);
    // A sideways or partial tilt starts the wait anew too.
    if (direction != Vec2{}) time_ = 0;
  }
  ++time_;
}

void ChangeCur::MoveTo(int item) {
  if (std::exchange(focus_, item) == item) return;
  kit::PlaySound(kit::Sound::kSelect);
  ShowOnly(_curobject, item);
  ShowOnly(_onText, item);
  for (int i = 0; i < std::ssize(_offText); ++i) SetShown(_offText[i], i != item);
  if (item < std::ssize(setumei_image_sprites)) ShowAtNativeSize(setumei_mage, setumei_image_sprites[item]);
}

}  // namespace orchard
