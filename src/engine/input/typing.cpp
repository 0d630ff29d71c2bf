/*
 * Turns the keys and text handed over by the input state into strokes for the field being edited.
 * Strokes last until the next BeginFrame, while the composition, the held modifiers and the
 * repeating key carry over between frames.
 */
#include "engine/input/typing.h"

#include <set>

#include "engine/input/repeater.h"

namespace orchard::typing {
namespace {

constexpr double kRepeatInterval = 0.03;

bool active = false;
std::vector<Stroke> strokes;
std::string composition;
std::set<std::string, std::less<>> heldModifiers;
std::string heldKey;
Repeater repeater(kRepeatInterval);

bool IsModifier(std::string_view key) { return key.ends_with(" shift") || key.ends_with(" ctrl"); }

void AddKeyStroke(std::string_view key) {
  // The input method uses the keys itself while it composes.
  if (!composition.empty()) return;
  strokes.push_back({.key = std::string(key),
                     .shift = heldModifiers.contains("left shift") || heldModifiers.contains("right shift"),
                     .control = heldModifiers.contains("left ctrl") || heldModifiers.contains("right ctrl")});
}

}  // namespace

void SetActive(bool on) {
  active = on;
  composition.clear();
  heldKey.clear();
}

bool IsActive() { return active; }
const std::vector<Stroke>& Strokes() { return strokes; }
const std::string& Composition() { return composition; }

void BeginFrame() { strokes.clear(); }

bool TakeKey(std::string_view name, bool down) {
  if (!down) {
    heldModifiers.erase(std::string(name));
    // The latest key pressed is the one that repeats; letting go of an earlier one does not stop
    // it.
    if (name == heldKey) heldKey.clear();
    return false;
  }
  if (IsModifier(name)) {
    // Tracked with no field active too, so a shift already held when editing starts still counts.
    heldModifiers.emplace(name);
    return false;
  }
  if (!active) return false;
  heldKey = name;
  repeater.Restart();
  AddKeyStroke(name);
  return true;
}

void TakeText(std::string_view text) {
  // Finished text ends the composition, which lets key strokes through again.
  composition.clear();
  if (active) strokes.push_back({.text = std::string(text)});
}

void TakeComposition(std::string_view text) {
  if (active) composition = text;
}

void RepeatHeldKey() {
  if (!heldKey.empty() && repeater.Fires()) AddKeyStroke(heldKey);
}

}  // namespace orchard::typing
