/*
 * Turns the words of a tag line into a stage position, a pace, and answers about entries, exits
 * and slides. Every test ends in `HasWord`, so a word counts only as a whole one: "左外" is not
 * taken for "左", nor "立ち上がり消" for "立ち上がり". `HasAnyForm` asks `PaceOf`, so its words may carry a
 * pace, while "出", "顔" and "消" count only bare.
 */
#include "stage/script/character_words.h"

#include <algorithm>
#include <string>

#include "stage/script/tag_line.h"

namespace orchard {
namespace {

struct PositionWord {
  std::string_view word;
  // Measured from the centre in halves of the stage's width, so beyond 1 or -1 the point lies
  // outside the stage.
  float halfWidths;
};

// From left to right; of several in one tag the rightmost wins.
constexpr PositionWord kPositionWords[] = {
    {"左外７", -2.8125f},
    {"左外６", -2.5625f},
    {"左外５", -2.2708f},
    {"左外４", -1.875f},
    {"左外３", -1.625f},
    {"左外２", -1.3333f},
    {"左外", -0.9375f},
    {"左奥", -0.6875f},
    {"左", -0.39583f},
    {"左中", -0.15625f},
    {"中", 0},
    {"右中", 0.15625f},
    {"右", 0.39583f},
    {"右奥", 0.6875f},
    {"右外", 0.9375f},
    {"右外２", 1.3333f},
    {"右外３", 1.625f},
    {"右外４", 1.875f},
    {"右外５", 2.2708f},
    {"右外６", 2.5625f},
    {"右外７", 2.8125f},
};

bool HasAnyForm(std::string_view line, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return PaceOf(line, word).has_value(); });
}

}  // namespace

std::optional<int> CheckAndGetBustPosition(std::string_view tmp, int stageWidth) {
  const int half = stageWidth / 2;
  std::optional<int> x;
  for (const auto& [word, halfWidths] : kPositionWords) {
    // There is no break, so a later row overrides an earlier one. The cast cuts toward zero, which
    // keeps both sides symmetrical: at width 720, "左" gives -0.39583 * 360, about -142.5, so -142,
    // and "右" gives 142.
    if (HasWord(tmp, word)) x = static_cast<int>(halfWidths * static_cast<float>(half));
  }
  return x;
}

std::optional<Pace> PaceOf(std::string_view line, std::string_view word) {
  if (HasWord(line, std::string(word) + "遅")) return Pace::kSlow;
  if (HasWord(line, std::string(word) + "速")) return Pace::kFast;
  if (HasWord(line, word)) return Pace::kNormal;
  return std::nullopt;
}

bool HasEntryWord(std::string_view line) {
  return HasWord(line, "出") || HasWord(line, "顔") || HasAnyForm(line, {"出右", "出左", "立ち上がり", "しゃがみ"});
}

bool HasExitWord(std::string_view line) {
  return HasWord(line, "消") || HasAnyForm(line, {"消右", "消左", "立ち上がり消", "しゃがみ消"});
}

bool HasSlideWord(std::string_view line) { return HasAnyForm(line, {"出右", "出左", "消右", "消左"}); }

}  // namespace orchard
