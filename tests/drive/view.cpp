/*
 * Answers what is on the display by walking the object tree from the world root anew on every
 * call, so no result outlives a change of screen. The walk narrows in steps: active objects, then
 * those with a visible area, then those a tap would reach. Visibility is worked out from masks,
 * transparency and the frame, while reach is found by pressing sample points through the toolkit's
 * hit test. The text report and the JSON dump are built from the same steps, so they agree with
 * what the lookups find.
 */
#include "drive/view.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/config.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/screens.h"
#include "engine/storage/json.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/hit_test.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/input_gate.h"

namespace orchard::view {
namespace {

std::vector<Object*> ActiveObjects() {
  auto all = WorldRoot().Descendants();
  std::erase_if(all, [](const Object* object) { return !object->IsActive(); });
  return all;
}

std::vector<Object*> VisibleObjects() {
  auto all = ActiveObjects();
  std::erase_if(all, [](const Object* object) { return VisibleRect(*object).Empty(); });
  return all;
}

// Compares from the end: the object must bear the last name itself, and the climb to the root then
// drops each further name where it meets it. For "Header/Gems", an object at Header/Bar/Gems drops
// Gems, passes over Bar, drops Header and matches. Taking the nearest ancestor each time is
// enough, as it leaves the most ancestors for the names still to come. The list must not be empty;
// it comes by value because it is used up.
bool Matches(const Object* object, std::vector<std::string> names) {
  if (object->name != names.back()) return false;
  for (; object && !names.empty(); object = object->Parent()) {
    if (object->name == names.back()) names.pop_back();
  }
  return names.empty();
}

// Icons are texts too, but not words.
const Text* WordsOn(const Object& object) {
  const auto* label = object.Get<Text>();
  return label && label->IsEnabled() && label->font != Font::kIcons ? label : nullptr;
}

// The search begins with the object itself and gives null when nothing up to the root listens.
const Object* ListenerAbove(const Object* object) {
  while (object && !object->Get<ControlListener>()) object = object->Parent();
  return object;
}

// A listener without a control has no switch of its own and counts as enabled. While the input
// gate is shut, nothing can be tapped.
bool CanBeTapped(const Object& object) {
  const auto* control = object.Get<Control>();
  return object.Get<ControlListener>() && (!control || control->IsInteractable()) && InputGate::IsOpen() &&
         ReachablePoint(object);
}

// In the driver's coordinates: units from the frame's top left corner.
Json RectJson(const Rect& rect) {
  // World coordinates run from the middle with y upwards, so y is flipped and measured from the
  // top edge. With a half size of 200 by 400, a rect from (-50, 100) to (50, 140) becomes 150,
  // 260, 100, 40. Fractions are cut off towards zero.
  const Vec2 half = WorldRoot().size / 2;
  Json numbers = Json::Array();
  for (const float number : {rect.min.x + half.x, half.y - rect.max.y, rect.Size().x, rect.Size().y}) {
    numbers.Add(static_cast<int>(number));
  }
  return numbers;
}

// Kana, kanji and the full-width forms and punctuation that go with them.
bool HasJapaneseScript(std::string_view text) {
  // The ranges are code points, so the UTF-8 bytes have to be decoded first. One such letter is
  // enough.
  for (const char32_t letter : ToUtf32(text)) {
    if ((letter >= 0x3000 && letter <= 0x30FF) || (letter >= 0x3400 && letter <= 0x9FFF) ||
        (letter >= 0xFF00 && letter <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

// Japanese in every language: what the player typed, the kana keys of the kana name and the name they make, and the
// Japanese row of the language list, which names the language in itself.
bool JapaneseEverywhere(const Object& object) {
  constexpr std::string_view kPlaces[] = {"KanaName/Page/Heads/", "KanaName/Page/Name/", "KanaName/Page/Candidates/",
                                          "Languages/Japanese/"};
  // The slash at the end of each place asks for something below it, not for the place itself.
  const std::string path = object.Path();
  if (std::ranges::any_of(kPlaces, [&](std::string_view place) { return Contains(path, place); })) return true;
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above->Get<InputField>()) return true;
  }
  return false;
}

}  // namespace

// Starts from the part inside the frame and climbs to the root, cutting at each mask. One fully
// transparent group on the way hides everything below it.
Rect VisibleRect(const Object& object) {
  if (!object.IsActive()) return {};
  Rect rect = object.WorldRect().Intersection(WorldRoot().LocalRect());
  bool masked = true;
  for (const Object* above = &object; above; above = above->Parent()) {
    if (const auto* group = above->Get<GroupAlpha>(); group && group->alpha <= 0) return {};
    if (masked && above->Get<Mask>()) rect = rect.Intersection(above->WorldRect());
    // A canvas with its own sort order escapes the masks above it, though not their transparency.
    // The test comes after the mask test, so a mask on the canvas object itself still cuts.
    if (const auto* canvas = above->Get<Canvas>(); canvas && canvas->sortOrder) masked = false;
  }
  return rect;
}

// Being active is enough here: an object outside the frame or behind a mask is found too.
std::vector<Object*> Named(std::string_view path) {
  const auto names = Split(path, '/');
  auto found = ActiveObjects();
  std::erase_if(found, [&](const Object* object) { return !Matches(object, names); });
  return found;
}

std::vector<Object*> Showing(std::string_view text) {
  // A space that keeps a line from breaking reads as any other.
  const auto read = [](std::string_view words) { return ReplaceAll(words, "\u00A0", " "); };
  const std::string sought = read(text);
  auto found = ActiveObjects();
  std::erase_if(found, [&](const Object* object) {
    return !WordsOn(*object) || !Contains(read(WordsOn(*object)->text), sought) || VisibleRect(*object).Empty();
  });
  // Within the equal and the merely containing labels the tree order stays. Looking for "OK" among
  // "OK, go" and "OK" gives the second one first.
  std::ranges::stable_partition(found, [&](const Object* object) { return read(WordsOn(*object)->text) == sought; });
  return found;
}

// The object's own label wins even when its text is empty. Icons are passed over, so a button with
// an icon before its caption gives the caption.
std::string TextOf(const Object& object) {
  if (const Text* label = WordsOn(object)) return label->text;
  for (const Object* below : object.Descendants()) {
    if (below->IsActive() && WordsOn(*below)) return WordsOn(*below)->text;
  }
  return "";
}

// Tries the middle of the visible part, then a point near each edge, so a control whose middle is
// covered can still be pressed. For a visible rect at (100, 200) of 40 by 20, the second try is
// (120, 217).
std::optional<Vec2> ReachablePoint(const Object& object) {
  const Rect rect = VisibleRect(object);
  if (rect.Empty()) return std::nullopt;
  const Object* listener = ListenerAbove(&object);
  for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}}) {
    const Vec2 point = rect.min + rect.Size() * share;
    const Object* hit = HitTest(point);
    // A press on any part of a control counts for its listener, so a caption is reachable through
    // the button around it. Without a listener, the hit must be the object or something below it.
    if (hit && (listener ? ListenerAbove(hit) == listener : hit->IsWithin(object))) return point;
  }
  return std::nullopt;
}

std::vector<Object*> Tappable() {
  auto found = VisibleObjects();
  std::erase_if(found, [](const Object* object) { return !CanBeTapped(*object); });
  return found;
}

// One label can add up to three lines. `anyScript` turns off only the check for Japanese; overflow
// and missing glyphs are still reported.
std::vector<std::string> TextFaults(bool anyScript) {
  std::vector<std::string> faults;
  for (const Object* object : ActiveObjects()) {
    const Text* label = WordsOn(*object);
    if (!label || label->text.empty()) continue;
    if (label->Overflows()) faults.push_back(fmt::format("{} overflows: {}", object->Path(), label->text));
    if (label->LacksGlyph()) faults.push_back(fmt::format("{} lacks a glyph: {}", object->Path(), label->text));
    if (!anyScript && Config::languageType != Config::kJapanese && HasJapaneseScript(label->text) &&
        !JapaneseEverywhere(*object)) {
      faults.push_back(fmt::format("{} is in Japanese: {}", object->Path(), label->text));
    }
  }
  return faults;
}

std::string Outline() {
  std::string outline =
      fmt::format("active screen \"{}\", input {}\n", screens::ActiveName(), InputGate::IsOpen() ? "open" : "off");
  for (const Object* object : VisibleObjects()) {
    const bool control = object->Get<ControlListener>() != nullptr;
    // Text inside a control is already printed on that control's line, so only text with no
    // listener above it gets a line of its own.
    const bool looseText = WordsOn(*object) && !TextOf(*object).empty() && !ListenerAbove(object);
    if (!control && !looseText) continue;
    const char* mark = !control ? "   " : CanBeTapped(*object) ? "[x]" : "[ ]";
    outline += fmt::format("  {} {}  {}\n", mark, object->Path(), ReplaceAll(TextOf(*object), "\n", " "));
  }
  return outline;
}

std::string Dump() {
  Json loaded = Json::Array();
  for (const Object* screen : screens::AllLoaded()) loaded.Add(screen->name);
  Json objects = Json::Array();
  for (const Object* object : VisibleObjects()) {
    Json entry;
    entry.Set("path", object->Path());
    // This is the whole rect, not the visible part, so it may reach past the frame and hold
    // negative numbers.
    entry.Set("rect", RectJson(object->WorldRect()));
    if (const Text* label = WordsOn(*object)) {
      entry.Set("text", label->text);
      Json lines = Json::Array();
      for (const std::string& line : label->Lines()) lines.Add(line);
      entry.Set("lines", std::move(lines));
    }
    if (const auto* image = object->Get<Image>(); image && image->sprite) entry.Set("sprite", image->sprite->name);
    entry.Set("tappable", CanBeTapped(*object));
    objects.Add(std::move(entry));
  }
  Json dump;
  dump.Set("screens", std::move(loaded));
  dump.Set("active", screens::ActiveName());
  dump.Set("objects", std::move(objects));
  return dump.Dump();
}

}  // namespace orchard::view
