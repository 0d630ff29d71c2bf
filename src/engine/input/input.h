// The raw state of keys, pad and pointer, which stays readable while the input gate is off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orchard::input {

// Keys go by lower-case name: "a", "return", "escape", "space", "left", "left ctrl", "backspace". A key
// pressed while a field is being edited belongs to the field, and does not show here.
bool Key(std::string_view name);
bool KeyDown(std::string_view name);
bool KeyUp(std::string_view name);

// Pad buttons ("Circle", "Cross", "Dleft") and the keys bound to them. An axis reads as a button while it is off
// centre.
bool Button(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);
// "Horizontal" and "Vertical" run from -1 to 1; "Mouse ScrollWheel" is this frame's turn, up positive.
float Axis(std::string_view name);
// Hides this frame's press of a pad button, and of its keys, from whoever asks later.
void Swallow(std::string_view button);

enum class PointerButton { kPrimary, kSecondary };

// The mouse or the first finger, in world units.
Vec2 PointerPosition();
bool Pointer(PointerButton button = PointerButton::kPrimary);
bool PointerDown(PointerButton button = PointerButton::kPrimary);
bool PointerUp(PointerButton button = PointerButton::kPrimary);
// A held mouse button counts as one finger.
int TouchCount();

// A key, a pad button or a pointer button went down in this frame.
bool AnyDown();

struct PointerStep {
  enum class Kind { kMove, kPress, kRelease, kLeave };
  Kind kind;
  Vec2 position;
};

// What the pointer and its primary button did since the last frame, in order.
const std::vector<PointerStep>& PointerSteps();

std::string Clipboard();
void SetClipboard(const std::string& text);

// What the window or a test reports. It is queued, and shows from the next frame on.
namespace report {

void Key(std::string_view name, bool down);
void PadButton(std::string_view name, bool down);
// `axis` is 0 for horizontal, 1 for vertical.
void Stick(int axis, float tilt);
void PointerMove(Vec2 world);
// The mouse left the window, or the finger the glass.
void PointerLeave();
void Fingers(int count);
void PointerButton(input::PointerButton button, bool down);
void Wheel(float turn);
void TypedText(std::string_view text);
// The input method's unfinished text.
void Composition(std::string_view text);

}  // namespace report

// For the frame loop: makes the queued reports this frame's state.
void BeginFrame();

}  // namespace orchard::input
