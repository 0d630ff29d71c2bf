#include "engine/text/break_marks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/unicode.h"

namespace orchard::typography {
namespace {

bool IsLineEnd(char32_t c) { return (c >= U'\n' && c <= U'\r') || c == 0x85 || c == 0x2028 || c == 0x2029; }
// Katakana, the long vowel mark and half-width katakana.
bool IsKatakana(char32_t c) {
  return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FE) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19); }
bool IsIdeograph(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || c == U'々'; }

// The phrases of the library's Japanese dictionary sometimes end inside a compound of ideographs (「信頼｜度」,
// 「誕生｜日」), between an ideograph and the kana that it takes (「私｜たち」, 「食｜べた」, 「確認｜できます」),
// after the kana inside a compound verb (「引き｜継ぐ」, 「読み｜返す」), after the honorific 「ご」 or 「お」
// (「ご｜連絡」) or inside a word of kana (「ござ｜いません」, 「くだ｜さい」, 「し｜ています」). Those ends are not
// taken. A phrase written in kana ends after a particle or after the kana that close a clause or a verb
// (「ことが｜できます」, 「して｜ください」, 「行った｜ことには」), or before a noun that a clause leads to
// (「足りない｜ときは」, 「引く｜ことも」); it never begins with the 「て」 of a verb nor the 「しょう」 of
// 「でしょう」.
bool StaysTogether(std::u32string_view characters, size_t before) {
  constexpr std::u32string_view kPhraseEnds = U"はがをにでともへのやかねよなわてばらりどしたるう";
  // The kana with which a verb joins the next in a compound (「引き継ぐ」, 「読み返す」, 「受け取る」).
  constexpr std::u32string_view kJoiningKana = U"きぎみりけげちべえびねれせめ";
  constexpr std::u32string_view kLedTo[] = {U"こと", U"とき", U"ところ", U"もの",
                                            U"ため", U"ほう", U"あいだ", U"とおり"};
  const char32_t first = characters[before];
  const std::u32string_view next = characters.substr(before + 1);
  if (IsIdeograph(first) && (IsIdeograph(next[0]) || IsHiragana(next[0]))) return true;
  if (IsHiragana(first) && IsIdeograph(next[0])) {
    const bool inCompound =
        before > 0 && IsIdeograph(characters[before - 1]) && kJoiningKana.find(first) != kJoiningKana.npos;
    return inCompound || first == U'ご' || first == U'お';
  }
  if (!IsHiragana(first) || !IsHiragana(next[0])) return false;
  if (next[0] == U'て' || (first == U'で' && next.starts_with(U"しょ"))) return true;
  return kPhraseEnds.find(first) == kPhraseEnds.npos &&
         std::ranges::none_of(kLedTo, [next](std::u32string_view noun) { return next.starts_with(noun); });
}

enum class Opportunity : uint8_t { kNone, kAllowed, kRequired };

class Breaker {
 public:
  // `writing` names what the locale breaks, for the log.
  Breaker(const icu::Locale& locale, std::string_view writing) {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) {
      log::Error(
          "The line breaker for {} cannot be opened ({}), so its lines break after blanks and between Japanese "
          "characters",
          writing, u_errorName(status));
      iterator_.reset();
    }
  }

  // After each character of `characters`.
  std::vector<Opportunity> Find(std::u32string_view characters) {
    std::vector<Opportunity> found(characters.size());
    if (!iterator_) {
      // Closing marks, small kana and the long vowel mark never begin a line, and an opening bracket never ends one.
      constexpr std::u32string_view kNeverFirst =
          U"、。，．・：；？！ー々）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
      constexpr std::u32string_view kNeverLast = U"（「『【〔〈《";
      for (size_t i = 0; i + 1 < characters.size(); ++i) {
        const char32_t next = characters[i + 1];
        const bool japanese = characters[i] >= 0x2E80 || next >= 0x2E80;
        const bool held =
            kNeverFirst.find(next) != kNeverFirst.npos || kNeverLast.find(characters[i]) != kNeverLast.npos;
        if (!held && (characters[i] == U' ' || (japanese && next != U' '))) found[i] = Opportunity::kAllowed;
      }
      for (size_t i = 0; i < characters.size(); ++i) {
        const bool crlf = characters[i] == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n';
        if (IsLineEnd(characters[i])) found[i] = crlf ? Opportunity::kNone : Opportunity::kRequired;
      }
      return found;
    }
    // The library counts in UTF-16 units.
    std::vector<int> characterEndingAt{-1};
    for (size_t i = 0; i < characters.size(); ++i) {
      characterEndingAt.resize(characterEndingAt.size() + (characters[i] > 0xFFFF ? 1 : 0), -1);
      characterEndingAt.push_back(static_cast<int>(i));
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                                  static_cast<int32_t>(characters.size()));
    iterator_->setText(text);
    for (int32_t at = iterator_->next(); at != icu::BreakIterator::DONE; at = iterator_->next()) {
      const int character = characterEndingAt[at];
      if (character < 0) continue;
      found[character] = iterator_->getRuleStatus() >= UBRK_LINE_HARD ? Opportunity::kRequired : Opportunity::kAllowed;
    }
    return found;
  }

 private:
  std::unique_ptr<icu::BreakIterator> iterator_;
};

// A line breaker keeps state, so each thread that shapes has its own.
struct Breakers {
  Breaker phrases{icu::Locale("ja@lw=phrase"), "Japanese phrases"};
  // Small kana, the long vowel mark and the repeat mark never begin a line.
  Breaker japanese{icu::Locale("ja@lb=strict"), "Japanese"};
  Breaker other{icu::Locale::getRoot(), "other languages"};
};

Breakers& BreakersOfThisThread() {
  thread_local Breakers breakers;
  return breakers;
}

class KeptNames {
 public:
  void Add(std::u32string name) {
    constexpr size_t kMostNames = 512;
    const bool blank = std::ranges::all_of(name, [](char32_t c) { return c == U' ' || c == 0xA0 || c == 0x3000; });
    if (name.size() < 2 || blank || names_.size() >= kMostNames || std::ranges::find(names_, name) != names_.end())
      return;
    names_.push_back(std::move(name));
    ++version_;
  }
  const std::vector<std::u32string>& Names() const { return names_; }
  int Version() const { return version_; }

 private:
  std::vector<std::u32string> names_;
  int version_ = 0;
};

KeptNames& Kept() {
  static KeptNames kept;
  return kept;
}

// Marks the places inside `[first, end)` where no line breaks.
void Hold(std::vector<bool>& held, size_t first, size_t end) {
  for (size_t i = first; i + 1 < end; ++i) held[i] = true;
}

// A number in Japanese, with the katakana word that it counts before it and its counter after it (「ハート30個分」,
// 「30ポイント」): one ideograph, with 「分」, 「間」 or 「目」 after it (「個分」, 「日間」, 「回目」), or a run of
// katakana.
void HoldNumbers(std::u32string_view characters, std::vector<bool>& held) {
  const size_t count = characters.size();
  for (size_t i = 0; i < count;) {
    if (!IsDigit(characters[i])) {
      ++i;
      continue;
    }
    size_t first = i;
    while (first > 0 && IsKatakana(characters[first - 1])) --first;
    size_t end = i;
    while (end < count &&
           (IsDigit(characters[end]) || (end + 1 < count && (characters[end] == U',' || characters[end] == U'.') &&
                                         IsDigit(characters[end + 1])))) {
      ++end;
    }
    if (end < count && IsKatakana(characters[end])) {
      while (end < count && IsKatakana(characters[end])) ++end;
    } else if (end < count && IsIdeograph(characters[end])) {
      constexpr std::u32string_view kCounterEnds = U"分間目";
      ++end;
      if (end < count && kCounterEnds.find(characters[end]) != kCounterEnds.npos) ++end;
    }
    Hold(held, first, end);
    i = end;
  }
}

void HoldNames(std::u32string_view characters, std::vector<bool>& held) {
  for (const std::u32string& name : Kept().Names()) {
    for (size_t at = characters.find(name); at != characters.npos; at = characters.find(name, at + 1)) {
      Hold(held, at, at + name.size());
    }
  }
}

}  // namespace

void MarkBreaks(std::u32string_view characters, bool japanese, ShapedText& shaped) {
  std::vector<bool> held(characters.size());
  if (japanese) HoldNumbers(characters, held);
  HoldNames(characters, held);
  Breakers& breakers = BreakersOfThisThread();
  const std::vector<Opportunity> breaks = (japanese ? breakers.japanese : breakers.other).Find(characters);
  const std::vector<Opportunity> phrases =
      japanese ? breakers.phrases.Find(characters) : std::vector<Opportunity>(characters.size());
  const size_t last = characters.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (breaks[i] == Opportunity::kRequired && IsLineEnd(characters[i])) {
      shaped[i].breakAfter = Break::kRequired;
    } else if (breaks[i] == Opportunity::kNone || held[i]) {
      continue;
    } else if (!japanese || (phrases[i] != Opportunity::kNone && !StaysTogether(characters, i))) {
      shaped[i].breakAfter = Break::kAllowed;
    } else {
      shaped[i].breakAfter = Break::kInWord;
    }
  }
  if (IsLineEnd(characters[last])) shaped[last].breakAfter = Break::kRequired;
}

void KeepWhole(std::string_view name) { Kept().Add(ToUtf32(name)); }

int KeptNamesVersion() { return Kept().Version(); }

}  // namespace orchard::typography
