/*
 * Passes the frame's pointer steps, wheel, direction and buttons on as interface events, in that
 * order, while at least one gate is enabled. Pointer steps go to one shared tracker; a held
 * direction becomes repeated moves for the focus, or selects a first control when no focus can be
 * steered. With no gate open at the end of a dispatch, the tracker is cancelled.
 */
#include "engine/toolkit/input_gate.h"

#include <cmath>
#include <optional>

#include "engine/input/repeater.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/navigation.h"
#include "engine/toolkit/pointer_tracker.h"

namespace orchard {
namespace {

constexpr double kMoveInterval = 0.1;

// A count rather than a flag, so disabling one gate leaves input on while another runs.
int openGates = 0;
PointerTracker pointer;

std::optional<Direction> heldDirection;
Repeater moveRepeater(kMoveInterval);

std::optional<Direction> HeldDirection() {
  const Vec2 tilt{input::Axis("Horizontal"), input::Axis("Vertical")};
  if (tilt == Vec2{}) return std::nullopt;
  // The stronger axis wins and an exact diagonal counts as vertical: (-0.8, 0.3) is left, (0.5,
  // 0.5) is up.
  if (std::abs(tilt.x) > std::abs(tilt.y)) return tilt.x < 0 ? Direction::kLeft : Direction::kRight;
  return tilt.y < 0 ? Direction::kDown : Direction::kUp;
}

std::optional<Direction> DueMove() {
  const auto before = std::exchange(heldDirection, HeldDirection());
  if (!heldDirection) return std::nullopt;
  // A release and new press between two frames leaves the direction the same, so the buttons are
  // asked as well.
  if (heldDirection == before && !input::ButtonDown("Horizontal") && !input::ButtonDown("Vertical")) {
    return moveRepeater.Fires() ? heldDirection : std::nullopt;
  }
  moveRepeater.Restart();
  return heldDirection;
}

// The focus, unless it is shut out by a trap or was left behind under whatever its own click opened.
Object* SteeredObject() {
  Object* current = focus::Current();
  if (!current || !current->IsWithin(navigation::Scope())) return nullptr;
  return focus::CameByPointer() && !navigation::IsUncovered(*current) ? nullptr : current;
}

void Move(Direction direction) {
  focus::SetVisible(true);
  if (Object* steered = SteeredObject()) {
    Send(*steered, &ControlListener::OnMove, direction);
  } else if (Control* first = navigation::First()) {
    // This move only picks a starting control; the next one steers from it.
    first->Select();
  }
}

void Submit() {
  focus::SetVisible(true);
  if (Object* steered = SteeredObject()) Send(*steered, &ControlListener::OnSubmit);
}

void CancelTrap() {
  const FocusTrap* trap = navigation::CurrentTrap();
  // Without a callback the press is not swallowed.
  if (!trap || !trap->onCancel) return;
  input::Swallow("Cross");
  try {
    trap->onCancel();
  } catch (const std::exception& error) {
    detail::LogFailedListener(trap->Owner(), error);
  }
}

void FollowPointer(const input::PointerStep& step) {
  const bool press = step.kind == input::PointerStep::Kind::kPress;
  if (press) focus::SetVisible(false);
  pointer.Follow(step);
  // Set after Follow, because a selection made by the press resets the flag.
  if (press) focus::SetCameByPointer();
}

}  // namespace

bool InputGate::IsOpen() { return openGates > 0; }
void InputGate::OnEnable() { ++openGates; }
void InputGate::OnDisable() { --openGates; }

// Any listener may close the gate, so it is asked again before each event.
void DispatchInterfaceEvents() {
  for (const input::PointerStep& step : input::PointerSteps()) {
    if (InputGate::IsOpen()) FollowPointer(step);
  }
  if (const float turn = input::Axis("Mouse ScrollWheel"); turn != 0 && InputGate::IsOpen()) pointer.Wheel(turn);
  // DueMove runs even with the gate closed, so a direction already held when the gate opens is not
  // taken for a new one.
  if (const auto direction = DueMove(); direction && InputGate::IsOpen()) Move(*direction);
  if (input::ButtonDown("Circle") && InputGate::IsOpen()) Submit();
  if (input::ButtonDown("Cross") && InputGate::IsOpen()) CancelTrap();
  if (!InputGate::IsOpen()) pointer.Cancel();
}

}  // namespace orchard
