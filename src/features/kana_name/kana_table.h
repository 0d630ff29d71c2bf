// The grid of kana heads, and the characters that each of them offers.
#pragma once

#include <string>
#include <vector>

namespace orchard {

inline constexpr int kKanaRows = 5;
inline constexpr int kKanaColumns = 11;
inline constexpr int kCandidatesPerLine = 13;
inline constexpr char32_t kKanaBlank = U'　';

// `kKanaBlank` where the grid has a gap.
char32_t KanaHeadAt(int x, int y);

// The head's kana, padded with blanks to a whole line, then its kanji, letters or signs. Every line but the last is
// full, so the last may be empty. A gap has no lines.
std::vector<std::u32string> CandidateLines(char32_t head);

}  // namespace orchard
