/*
 * Keeps the state of keys, pad, stick and pointer, and answers queries from it. The report
 * functions change nothing at once: they queue closures, which BeginFrame runs in order of arrival
 * after clearing the last frame's edges and steps. Answers therefore hold still through a frame,
 * unless Swallow hides a press. A pad button is read together with its bound keys, and the two
 * axes become buttons at the end of BeginFrame, once keys and pad are up to date.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/input/typing.h"

namespace orchard::input {
namespace {

struct Binding {
  std::string_view button;
  std::string_view key;
};

constexpr Binding kBindings[] = {
    {"Circle", "return"},   {"Circle", "keypad enter"},
    {"Cross", "b"},         {"Cross", "escape"},
    {"Triangle", "i"},      {"Square", "s"},
    {"Select", "space"},    {"Start", "5"},
    {"Left Shoulder", "r"}, {"Right Shoulder", "t"},
    {"Dleft", "left"},      {"Dup", "up"},
    {"Dright", "right"},    {"Ddown", "down"},
};

struct AxisBinding {
  std::string_view name;
  std::string_view negative;
  std::string_view positive;
};

constexpr AxisBinding kAxes[] = {{"Horizontal", "Dleft", "Dright"}, {"Vertical", "Ddown", "Dup"}};
constexpr float kStickDeadZone = 0.4f;

// A press that ends within its frame reads as held for that frame.
struct Switch {
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;

  bool On() const { return held || wentDown; }
  // Marks an edge only on a change, so a repeated report of the same state is no new press. Down
  // and up within one frame leave `held` false with both edges set.
  void Set(bool down) {
    if (std::exchange(held, down) != down) (down ? wentDown : wentUp) = true;
  }
  void Settle() { wentDown = wentUp = false; }
};

using Switches = std::map<std::string, Switch, std::less<>>;

struct State {
  std::vector<std::function<void()>> reports;
  Switches keys;
  // The pad's buttons, and the axes read as buttons.
  Switches buttons;
  Vec2 stick;
  Vec2 pointer;
  std::array<Switch, 2> pointerButtons;
  std::vector<PointerStep> pointerSteps;
  int fingers = 0;
  float wheel = 0;
};

State state;

// Looks up without inserting: a name never reported reads as a switch at rest.
Switch Read(const Switches& switches, std::string_view name) {
  const auto found = switches.find(name);
  return found == switches.end() ? Switch{} : found->second;
}

// Edges of the pad button and its keys are merged, not recomputed: with "b" held, pressing
// "escape" gives "Cross" another press, and releasing either gives it a release while the other
// still holds it.
Switch ReadButton(std::string_view name) {
  Switch button = Read(state.buttons, name);
  for (const Binding& binding : kBindings) {
    if (binding.button != name) continue;
    const Switch key = Read(state.keys, binding.key);
    button = {button.held || key.held, button.wentDown || key.wentDown, button.wentUp || key.wentUp};
  }
  return button;
}

Switch& PointerSwitch(PointerButton button) { return state.pointerButtons[static_cast<size_t>(button)]; }
void AddStep(PointerStep::Kind kind) { state.pointerSteps.push_back({kind, state.pointer}); }
void Queue(std::function<void()> report) { state.reports.push_back(std::move(report)); }

// Must run after the frame's reports, since it reads the axis from the keys and buttons they set.
// The result is stored under the axis's own name, so Button("Horizontal") finds it.
void UpdateAxisButton(const AxisBinding& axis) {
  Switch& button = state.buttons[std::string(axis.name)];
  button.Set(Axis(axis.name) != 0);
  // Taps on consecutive frames never let the axis rest, yet each is a press.
  button.wentDown |= ButtonDown(axis.negative) || ButtonDown(axis.positive);
}

}  // namespace

bool Key(std::string_view name) { return Read(state.keys, name).On(); }
bool KeyDown(std::string_view name) { return Read(state.keys, name).wentDown; }
bool KeyUp(std::string_view name) { return Read(state.keys, name).wentUp; }

bool Button(std::string_view name) { return ReadButton(name).On(); }
bool ButtonDown(std::string_view name) { return ReadButton(name).wentDown; }
bool ButtonUp(std::string_view name) { return ReadButton(name).wentUp; }

float Axis(std::string_view name) {
  if (name == "Mouse ScrollWheel") return state.wheel;
  for (int axis : {0, 1}) {
    if (name != kAxes[axis].name) continue;
    // Buttons win over the stick: "Dright" held with the stick at -0.5 gives 1. Opposite buttons
    // cancel to 0, which lets the stick through.
    const int pressed = Button(kAxes[axis].positive) - Button(kAxes[axis].negative);
    return pressed != 0 ? static_cast<float>(pressed) : state.stick[axis];
  }
  return 0;
}

// Clears the press edge alone, so a button that is still down goes on reading as held. An axis
// button worked out earlier from this press keeps its own edge.
void Swallow(std::string_view button) {
  state.buttons[std::string(button)].wentDown = false;
  for (const Binding& binding : kBindings) {
    if (binding.button == button) state.keys[std::string(binding.key)].wentDown = false;
  }
}

Vec2 PointerPosition() { return state.pointer; }
bool Pointer(PointerButton button) { return PointerSwitch(button).On(); }
bool PointerDown(PointerButton button) { return PointerSwitch(button).wentDown; }
bool PointerUp(PointerButton button) { return PointerSwitch(button).wentUp; }
int TouchCount() { return std::max(state.fingers, Pointer() ? 1 : 0); }
const std::vector<PointerStep>& PointerSteps() { return state.pointerSteps; }

// The buttons include the axes, so a stick leaving its centre counts as well.
bool AnyDown() {
  const auto wentDown = [](const auto& named) { return named.second.wentDown; };
  return std::ranges::any_of(state.keys, wentDown) || std::ranges::any_of(state.buttons, wentDown) ||
         std::ranges::any_of(state.pointerButtons, &Switch::wentDown);
}

void report::Key(std::string_view name, bool down) {
  Queue([key = std::string(name), down] {
    // The field is offered the key when the report runs, not when it is queued. Releases are never
    // claimed, so a key held since before editing began still comes up here; the release of a key
    // the field took finds `held` already false and leaves no edge.
    if (!typing::TakeKey(key, down)) state.keys[key].Set(down);
  });
}

void report::PadButton(std::string_view name, bool down) {
  Queue([button = std::string(name), down] { state.buttons[button].Set(down); });
}

void report::Stick(int axis, float tilt) {
  // A tilt of 0.3 becomes 0, while 0.4 passes unchanged rather than being rescaled from the edge
  // of the dead zone.
  Queue([=] { state.stick[axis] = std::abs(tilt) < kStickDeadZone ? 0 : std::clamp(tilt, -1.0f, 1.0f); });
}

void report::PointerMove(Vec2 world) {
  Queue([=] {
    state.pointer = world;
    // A fast mouse reports many moves a frame; the last of a run is enough.
    if (!state.pointerSteps.empty() && state.pointerSteps.back().kind == PointerStep::Kind::kMove) {
      state.pointerSteps.pop_back();
    }
    // A press, release or leave between two moves ends the run, so the pointer's path around a
    // click keeps its order.
    AddStep(PointerStep::Kind::kMove);
  });
}

void report::PointerLeave() {
  Queue([] { AddStep(PointerStep::Kind::kLeave); });
}

void report::Fingers(int count) {
  Queue([=] { state.fingers = count; });
}

void report::PointerButton(input::PointerButton button, bool down) {
  Queue([=] {
    // Compared before Set changes `held`; afterwards the two would always be equal and no step
    // would be added. The step takes the pointer's position at this point in the queue, so the
    // move to it has to be reported first.
    if (button == input::PointerButton::kPrimary && PointerSwitch(button).held != down) {
      AddStep(down ? PointerStep::Kind::kPress : PointerStep::Kind::kRelease);
    }
    PointerSwitch(button).Set(down);
  });
}

void report::Wheel(float turn) {
  Queue([=] { state.wheel += turn; });
}

void report::TypedText(std::string_view text) {
  Queue([typed = std::string(text)] { typing::TakeText(typed); });
}

void report::Composition(std::string_view text) {
  Queue([unfinished = std::string(text)] { typing::TakeComposition(unfinished); });
}

void BeginFrame() {
  // Edges go before the reports run, or this frame's presses would be wiped along with the last
  // frame's.
  for (auto& [name, key] : state.keys) key.Settle();
  for (auto& [name, button] : state.buttons) button.Settle();
  for (Switch& button : state.pointerButtons) button.Settle();
  state.pointerSteps.clear();
  state.wheel = 0;
  typing::BeginFrame();

  // The queue is emptied before it runs, so a report made by a running one waits for the next
  // frame and does not disturb this loop.
  for (const auto& report : std::exchange(state.reports, {})) report();
  // After the reports, so that a key released in this frame no longer repeats.
  typing::RepeatHeldKey();
  for (const AxisBinding& axis : kAxes) UpdateAxisButton(axis);
}

}  // namespace orchard::input
