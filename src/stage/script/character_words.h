// The words of a character tag that say where somebody stands, and how they come and go.
#pragma once

#include <optional>
#include <string_view>

namespace orchard {

// The stage's reference size, in units.
constexpr int kStageWidth = 720;
constexpr int kStageHeight = 1280;

// The x of the line's position word.
std::optional<int> CheckAndGetBustPosition(std::string_view tmp, int stageWidth = kStageWidth);

enum class Pace { kNormal, kFast, kSlow };

// How long a slide in or out takes at that pace.
constexpr int SlideMilliseconds(Pace pace) { return pace == Pace::kFast ? 200 : pace == Pace::kSlow ? 800 : 500; }

// How `word` stands in the line: bare, or followed by "速" or "遅". Of several forms the later in that order wins.
std::optional<Pace> PaceOf(std::string_view line, std::string_view word);

// "出", its slides, the rise and the squat, or "顔".
bool HasEntryWord(std::string_view line);
// "消", its slides, or the rise and squat exits.
bool HasExitWord(std::string_view line);
// An entry or exit to the left or the right.
bool HasSlideWord(std::string_view line);
inline bool CheckBustUpShowAndHide(std::string_view tmp) { return HasEntryWord(tmp) || HasExitWord(tmp); }

}  // namespace orchard
