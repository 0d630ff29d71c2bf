/*
 * Holds the grid of heads and works out what each one offers. The character found in the grid is
 * the key into the table of heads; its kana are derived from a short hiragana list, its other
 * characters are decoded from a code range, and the two are joined and cut into lines.
 */
#include "features/kana_name/kana_table.h"

#include <algorithm>

#include "engine/base/unicode.h"

namespace orchard {
namespace {

// Each row must hold kKanaColumns characters, gaps included, since KanaHeadAt indexes it without a
// check.
constexpr std::u32string_view kGrid[kKanaRows] = {
    U"あいうえおはひふへほ　", U"かきくけこまみむめも　", U"さしすせそや　ゆ　よ英",
    U"たちつてとらりるれろ数", U"なにぬねのわ　を　ん記",
};

struct Head {
  char32_t head;
  std::u32string_view hiragana;
  // Codes of code page 932, which orders its common kanji by their reading.
  int first = 1;
  // The defaults make an empty range, so を and ん offer their kana alone.
  int last = -1;
  std::u32string_view extraKatakana = U"";
};

// clang-format off
constexpr Head kHeads[] = {
    {U'あ', U"ぁあ", 0x889F, 0x88C7}, {U'い', U"ぃい", 0x88C8, 0x8944},
    {U'う', U"ぅう", 0x8945, 0x895F, U"ヴ"}, {U'え', U"ぇえ", 0x8960, 0x8996},
    {U'お', U"ぉお", 0x8997, 0x89B9}, {U'は', U"はばぱ", 0x9462, 0x94D8},
    {U'ひ', U"ひびぴ", 0x94D9, 0x9572}, {U'ふ', U"ふぶぷ", 0x9573, 0x95B7},
    {U'へ', U"へべぺ", 0x95B8, 0x95DA}, {U'ほ', U"ほぼぽ", 0x95DB, 0x967E},
    {U'か', U"かが", 0x89BA, 0x8AE8, U"ヵ"}, {U'き', U"きぎ", 0x8AE9, 0x8BE2},
    {U'く', U"くぐ", 0x8BE3, 0x8C53}, {U'け', U"けげ", 0x8C54, 0x8CC0, U"ヶ"},
    {U'こ', U"こご", 0x8CC1, 0x8DB0}, {U'ま', U"ま", 0x9680, 0x96A0},
    {U'み', U"み", 0x96A1, 0x96B0}, {U'む', U"む", 0x96B1, 0x96BA},
    {U'め', U"め", 0x96BB, 0x96CB}, {U'も', U"も", 0x96CC, 0x96E6},
    {U'さ', U"さざ", 0x8DB1, 0x8E63}, {U'し', U"しじ", 0x8E64, 0x9078},
    {U'す', U"すず", 0x9079, 0x90A1}, {U'せ', U"せぜ", 0x90A2, 0x9157},
    {U'そ', U"そぞ", 0x9158, 0x91BB}, {U'や', U"ゃや", 0x96E7, 0x96F8},
    {U'ゆ', U"ゅゆ", 0x96F9, 0x975B}, {U'よ', U"ょよ", 0x975C, 0x9784},
    {U'英', U"", 0x8260, 0x829A}, {U'た', U"ただ", 0x91BC, 0x926B},
    {U'ち', U"ちぢ", 0x926C, 0x92C2}, {U'つ', U"っつづ", 0x92C3, 0x92DF},
    {U'て', U"てで", 0x92E0, 0x9364}, {U'と', U"とど", 0x9365, 0x93DD},
    {U'ら', U"ら", 0x9785, 0x9797}, {U'り', U"り", 0x9798, 0x97D9},
    {U'る', U"る", 0x97DA, 0x97DE}, {U'れ', U"れ", 0x97DF, 0x9842},
    {U'ろ', U"ろ", 0x9843, 0x985F}, {U'数', U"", 0x824F, 0x8258},
    {U'な', U"な", 0x93DE, 0x93F0}, {U'に', U"に", 0x93F1, 0x9446},
    {U'ぬ', U"ぬ", 0x9447, 0x9447}, {U'ね', U"ね", 0x9448, 0x9453},
    {U'の', U"の", 0x9454, 0x9461}, {U'わ', U"ゎわゐゑ", 0x9860, 0x9872},
    {U'を', U"を"}, {U'ん', U"ん"},
    {U'記', U"", 0x8148, 0x81FC},
};
// clang-format on

constexpr char32_t kToKatakana = U'ア' - U'あ';

// The katakana lie at a fixed distance from the hiragana, so あ gives ぁあァア and then nine blanks.
// Heads without kana get no padded line at all.
std::u32string KanaOf(const Head& head) {
  std::u32string kana(head.hiragana);
  for (const char32_t hiragana : head.hiragana) kana += static_cast<char32_t>(hiragana + kToKatakana);
  kana += head.extraKatakana;
  if (!kana.empty()) kana.resize(kCandidatesPerLine, kKanaBlank);
  return kana;
}

std::u32string MainRangeOf(const Head& head) {
  std::u32string characters;
  for (int code = head.first; code <= head.last; ++code) {
    // Lead byte first, then trail byte. A range may run across lead bytes and so over codes that
    // stand for no character, such as 0x88FD to 0x893F; the test below drops them.
    const std::string bytes{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    const std::u32string decoded = ToUtf32(FromCodePage932(bytes));
    if (decoded.size() == 1 && decoded != U"\uFFFD") characters += decoded;
  }
  return characters;
}

}  // namespace

char32_t KanaHeadAt(int x, int y) { return kGrid[y][x]; }

std::vector<std::u32string> CandidateLines(char32_t head) {
  const Head* found = std::ranges::find(kHeads, head, &Head::head);
  if (found == std::end(kHeads)) return {};
  const std::u32string all = KanaOf(*found) + MainRangeOf(*found);
  std::vector<std::u32string> lines;
  // The bound is inclusive, so a full last line is followed by an empty one: を has 13 characters
  // and gives lines of 13 and 0, while 数 has 10 and gives one line.
  for (size_t start = 0; start <= all.size(); start += kCandidatesPerLine)
    lines.push_back(all.substr(start, kCandidatesPerLine));
  return lines;
}

}  // namespace orchard
