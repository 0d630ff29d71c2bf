#include "engine/text/break_marks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/text/phrase_model.h"

namespace orchard::typography {
namespace {

bool IsLineEnd(char32_t c) { return (c >= U'\n' && c <= U'\r') || c == 0x85 || c == 0x2028 || c == 0x2029; }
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

void HoldNames(std::u32string_view characters, std::vector<bool>& held) {
  for (const std::u32string& name : Kept().Names()) {
    for (size_t at = characters.find(name); at != characters.npos; at = characters.find(name, at + 1)) {
      Hold(held, at, at + name.size());
    }
  }
}

bool IsIdeograph(char32_t c) { return (c >= 0x3400 && c <= 0x9FFF) || c == U'々'; }

// After the kana with which a verb joins the next in a compound (「通り｜過ぎる」, 「引き｜受ける」), which the
// model sometimes takes for the end of a phrase. Not 「い」 nor 「し」, which end more adjectives and adverbs
// (「短い｜話」, 「少し｜近い」) than verbs that join.
bool InCompoundVerb(std::u32string_view characters, size_t before) {
  constexpr std::u32string_view kJoiningKana = U"きぎちびみりえけげせねべめれ";
  return before > 0 && before + 1 < characters.size() && IsIdeograph(characters[before - 1]) &&
         kJoiningKana.find(characters[before]) != kJoiningKana.npos && IsIdeograph(characters[before + 1]);
}

// A phrase that cannot stand for itself: a noun or verb that the phrase before leads to (「実施した｜ことで」,
// 「聴く｜ことができます」, 「入力して｜ください」, 「診断では｜ございません」), or the end of a set phrase
// (「困らずに｜すむ」, 「手に｜入る」).
bool IsDependent(std::u32string_view characters, size_t first) {
  constexpr std::u32string_view kDependent[] = {U"こと",   U"もの",   U"ところ", U"とき",     U"ため",   U"はず",
                                                U"わけ",   U"つもり", U"まま",   U"限り",     U"かぎり", U"ください",
                                                U"ほしい", U"ように", U"ような", U"ようです", U"ござい"};
  // Set phrases that the model ends a phrase inside.
  constexpr std::pair<std::u32string_view, std::u32string_view> kSetPhrases[] = {
      {U"ずに", U"すみ"}, {U"ずに", U"すむ"}, {U"ずに", U"すん"}, {U"ずに", U"済"}, {U"手に", U"入"}};
  const std::u32string_view before = characters.substr(0, first);
  const std::u32string_view next = characters.substr(first);
  if (std::ranges::any_of(kDependent, [next](std::u32string_view word) { return next.starts_with(word); })) return true;
  return std::ranges::any_of(kSetPhrases, [&](const auto& phrase) {
    return before.ends_with(phrase.first) && next.starts_with(phrase.second);
  });
}

}  // namespace

void MarkBreaks(std::u32string_view characters, bool japanese, ShapedText& shaped) {
  std::vector<bool> held(characters.size());
  HoldNames(characters, held);
  Breakers& breakers = BreakersOfThisThread();
  const std::vector<Opportunity> breaks = (japanese ? breakers.japanese : breakers.other).Find(characters);
  const std::vector<bool> phraseEnds = japanese ? PhraseEnds(characters) : std::vector<bool>(characters.size(), true);
  const size_t last = characters.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    if (breaks[i] == Opportunity::kRequired && IsLineEnd(characters[i])) {
      shaped[i].breakAfter = Break::kRequired;
    } else if (breaks[i] == Opportunity::kNone || held[i]) {
      continue;
    } else if ((phraseEnds[i] && !(japanese && InCompoundVerb(characters, i))) || shaped[i].blank) {
      shaped[i].breakAfter = Break::kAllowed;
      shaped[i].leadsToDependent = japanese && IsDependent(characters, i + 1);
    } else {
      shaped[i].breakAfter = Break::kInWord;
    }
  }
  if (IsLineEnd(characters[last])) shaped[last].breakAfter = Break::kRequired;
}

void KeepWhole(std::string_view name) { Kept().Add(ToUtf32(name)); }

int KeptNamesVersion() { return Kept().Version(); }

}  // namespace orchard::typography
