/*
 * Drives the sign from the flags in PlayControls. Two opacities work apart: blinking changes the
 * picture's own, while sliding changes the group's and moves the sign with it. A new mode slides
 * the sign in, and taking an end request clears the flag and slides it out.
 */
#include "scenario/controls/auto_skip.h"

#include "core/play/play_controls.h"
#include "core/play/reader_settings.h"

namespace orchard {
namespace {

constexpr float kFadeStep = 0.05f;
constexpr float kSlideLength = 88;
// Sums of blink steps come this close to 0 without reaching it.
constexpr float kInvisible = 1e-4f;

struct Rhythm {
  int fadeFrames;
  int period;
};
constexpr Rhythm kSkipRhythm{5, 35};
constexpr Rhythm kAutoRhythm{10, 90};

}  // namespace

void AutoSkip::OnCreate() {
  image = Owner().Get<Image>();
  canvasgroup = Owner().Get<GroupAlpha>();
  initposx = Owner().position.x;
}

void AutoSkip::OnUpdate() {
  FollowMode();
  if (mode_ != Mode::kNone) Blink();
}

void AutoSkip::FollowMode() {
  // With every mode off, the old one is kept, so the sign goes on blinking while it slides out.
  // Slide resets it at the end.
  if (!PlayControls::skip && !PlayControls::auto_ && !PlayControls::forceauto) return;
  const Mode mode = !PlayControls::skip ? Mode::kAuto : ReaderSettings::forceskip ? Mode::kForceSkip : Mode::kSkip;
  if (std::exchange(mode_, mode) == mode) return;
  image->sprite = mode == Mode::kAuto ? auto_spr : mode == Mode::kSkip ? skip_spr : forceskip_spr;
  image->SetNativeSize();
  image->color.a = 0;
  // Matches the fade frames of the rhythm: 10 steps of 0.1 or 5 of 0.2 make one full fade.
  alpha = mode == Mode::kAuto ? 0.1f : 0.2f;
  frame = 0;
  AutoSkipShow();
}

void AutoSkip::Blink() {
  const Rhythm rhythm = mode_ == Mode::kAuto ? kAutoRhythm : kSkipRhythm;
  if (frame >= rhythm.period) frame = 0;
  // For skip, frames 0 to 4 fade and 5 to 34 rest. The count goes on during the rest, or the next
  // fade would never come.
  if (frame++ >= rhythm.fadeFrames) return;
  const float opacity = image->color.a + alpha;
  image->color.a = opacity < kInvisible ? 0 : Clamp01(opacity);
  if (opacity >= 1 || opacity < kInvisible) alpha = -alpha;
}

void AutoSkip::AutoSkipShow() {
  // Ends a slide still under way, since two at once would pull the opacity in opposite directions.
  StopRoutines();
  Start(Slide(true));
}

void AutoSkip::AutoSkipHide() {
  if (PlayControls::skip || PlayControls::auto_ || PlayControls::forceauto) return;
  StopRoutines();
  Start(Slide(false));
}

Routine<> AutoSkip::Slide(bool in) {
  // The exact comparison does end, because clamping lands on exactly 0 or 1.
  while (canvasgroup->alpha != (in ? 1 : 0)) {
    co_await NextFrame();
    canvasgroup->alpha = Clamp01(canvasgroup->alpha + (in ? kFadeStep : -kFadeStep));
    Owner().position.x = initposx - canvasgroup->alpha * kSlideLength;
  }
  if (in) co_return;
  mode_ = Mode::kNone;
  image->color.a = 0;
}

void AutoSkip::TakeSkipEnd() {
  if (!std::exchange(PlayControls::skipend, false)) return;
  // Has to be cleared before AutoSkipHide, which does nothing while a mode is on.
  PlayControls::skip = false;
  AutoSkipHide();
}

void AutoSkip::TakeAutoEnd() {
  if (!std::exchange(PlayControls::autoend, false)) return;
  PlayControls::auto_ = false;
  AutoSkipHide();
}

}  // namespace orchard
