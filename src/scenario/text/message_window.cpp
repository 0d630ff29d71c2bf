/*
 * Moves the message panel between its hidden and shown places and fades it along the way. The show
 * and hide calls only set up a motion through `Begin`; `OnUpdate` then advances it frame by frame
 * until `Finish` puts the panel exactly on its goal. The static `show` flips when a motion begins,
 * `active` only when a slide-in has ended.
 */
#include "scenario/text/message_window.h"

#include <algorithm>

#include "core/play/play_controls.h"
#include "engine/base/frame_time.h"

namespace orchard {

void MessageWindow::OnCreate() {
  canvasgroup = Owner().Get<GroupAlpha>();
  initpos = Position();
  show = active = false;
  EnableButtons(false);
}

void MessageWindow::MessageShow() {
  if (motion_ == Motion::kIn) return;
  MoveTo(initpos);
  Begin(Motion::kIn);
}

void MessageWindow::MessageHide() {
  if (motion_ == Motion::kOut) return;
  const bool neverShown = motion_ == Motion::kNone;
  Begin(Motion::kOut);
  // A first hide has nothing to slide out, and its first frame would set the alpha to 1 and make
  // the panel flash up.
  if (neverShown) Finish();
}

void MessageWindow::MessageWindowOnOff() { show ? MessageHide() : MessageShow(); }

void MessageWindow::ShowUnlessCentred() {
  if (PlayControls::textType == TextType::kNormal) MessageShow();
}

void MessageWindow::HideUnlessCentred() {
  if (PlayControls::textType == TextType::kNormal) MessageHide();
}

void MessageWindow::Begin(Motion motion) {
  motion_ = motion;
  show = motion == Motion::kIn;
  active = moveposend = false;
  framecount = 0;
  // The step for one frame: 90 units over 18 frames gives 5. The lower bound of 1 avoids dividing
  // by zero when the duration is 0.
  addpos = (Goal() - Position()) / std::max(Frames(), 1.f);
  EnableButtons(false);
}

void MessageWindow::OnUpdate() {
  if (moveposend) return;
  const float frames = Frames();
  const bool hurried = PlayControls::skip || PlayControls::skipToPoint || (!show && PlayControls::universal);
  if (hurried || static_cast<float>(framecount) >= frames) return Finish();
  MoveTo(Position() + addpos);
  const float share = static_cast<float>(framecount++) / frames;
  // Fading out runs at double speed: at frame 9 of 18 the share is 0.5 and the alpha is already 0,
  // while the slide goes on.
  canvasgroup->alpha = Clamp01(show ? share : 1 - 2 * share);
}

void MessageWindow::Finish() {
  MoveTo(Goal());
  moveposend = true;
  active = show;
  canvasgroup->alpha = show ? 1 : 0;
  EnableButtons(show);
}

float MessageWindow::Frames() const {
  return static_cast<float>((motion_ == Motion::kIn ? showtime : hidetime) * frame::targetRate) / 1000;
}

Vec2 MessageWindow::Position() const { return rectTransformMode ? Owner().position : Owner().LocalPosition(); }

void MessageWindow::MoveTo(Vec2 position) {
  if (rectTransformMode) {
    Owner().position = position;
  } else {
    Owner().SetLocalPosition(position);
  }
}

void MessageWindow::EnableButtons(bool enabled) {
  canvasgroup->blocksPointer = enabled;
  for (const auto& button : enableButtons) button->interactable = enabled;
}

}  // namespace orchard
