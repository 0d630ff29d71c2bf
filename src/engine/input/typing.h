// The keyboard as a text field sees it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace orchard::typing {

// A key press or repeat, or else typed text.
struct Stroke {
  std::string key;
  std::string text;
  bool shift = false;
  bool control = false;
};

// While it is on, key presses become strokes and nothing else.
void SetActive(bool active);
bool IsActive();

// This frame's, in order.
const std::vector<Stroke>& Strokes();
// The input method's unfinished text.
const std::string& Composition();

// Where the input method should open its window, in world units.
inline Rect caretPlace;

// For the input state.
void BeginFrame();
// Says whether the key belongs to the field.
bool TakeKey(std::string_view name, bool down);
void TakeText(std::string_view text);
void TakeComposition(std::string_view text);
void RepeatHeldKey();

}  // namespace orchard::typing
