/*
 * Looks up each line of a message in a table whose Japanese side may hold a wildcard, and gives
 * the matching entry in the player's language with the inserted part carried over. MeaningOf
 * splits the text and joins what was found, WithMeaning appends that to the original, and
 * MeaningNote lays it out on a slip. The table is read once, at the first lookup, and then shared.
 */
#include "ui/dialog/meaning.h"

#include "engine/base/strings.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"
#include "ui/kit/labels.h"
#include "ui/kit/surfaces.h"

namespace orchard {
namespace {

// Stands for an inserted name or number, at most once in a line.
constexpr std::string_view kWildcard = "{}";
constexpr float kPadding = 20;

struct Line {
  std::string ja, en, de, fr;
  ORCHARD_RECORD(ja, en, de, fr)
};

struct Table {
  std::vector<Line> lines;
  ORCHARD_RECORD(lines)
};

const std::vector<Line>& Lines() {
  // A table that is missing or cannot be read counts as empty, and no message is explained.
  static const Table table = ReadRecord<Table>(resources::Text("Json/Meanings").value_or("")).value_or(Table{});
  return table.lines;
}

// What the wildcard stands for, if the text fits the pattern.
std::optional<std::string_view> Match(std::string_view pattern, std::string_view text) {
  const size_t gap = pattern.find(kWildcard);
  if (gap == std::string_view::npos) return pattern == text ? std::optional<std::string_view>("") : std::nullopt;
  const std::string_view tail = pattern.substr(gap + kWildcard.size());
  // Looking for the tail only behind the head keeps the two from overlapping: "ab{}ba" does not
  // fit "aba".
  if (!text.starts_with(pattern.substr(0, gap)) || !text.substr(gap).ends_with(tail)) return std::nullopt;
  // For the pattern "No. {} left" and the text "No. 12 left", gap is 4 and the tail 5 long, so 11
  // - 4 - 5 = 2 characters remain: "12".
  return text.substr(gap, text.size() - gap - tail.size());
}

std::optional<std::string> MeaningOfLine(std::string_view text) {
  for (const Line& line : Lines()) {
    const Caption meaning{line.ja.c_str(), line.en.c_str(), line.de.c_str(), line.fr.c_str()};
    // The first entry that fits wins, so a narrow pattern must stand before a broad one in the
    // table.
    if (const auto inserted = Match(line.ja, text)) return ReplaceFirst(meaning.Now(), kWildcard, *inserted);
  }
  return std::nullopt;
}

// Returns where the next label begins.
float Stack(Text& label, std::string words, float top) {
  label.text = std::move(words);
  Object& object = label.Owner().Place(at::Top(top, 0, kPadding));
  // An empty label takes no height, so a missing heading leaves no hole.
  object.size.y = label.text.empty() ? 0 : label.PreferredHeight();
  return top + object.size.y;
}

}  // namespace

std::string MeaningOf(std::string_view text) {
  if (Config::languageType == Config::kJapanese) return {};
  std::vector<std::string> meanings;
  for (const std::string& line : SplitLines(text)) {
    if (auto meaning = MeaningOfLine(line)) meanings.push_back(std::move(*meaning));
  }
  return Join(meanings, "\n");
}

std::string WithMeaning(std::string_view text) {
  const std::string meaning = MeaningOf(text);
  return std::string(text) + (meaning.empty() ? "" : "\n") + meaning;
}

void MeaningNote::Explain(std::string_view text, std::string_view title) {
  const float headingEnd = Stack(*heading, MeaningOf(title), kit::kGap);
  Owner().size.y = Stack(*words, MeaningOf(text), headingEnd) + kit::kGap;
  // A heading alone does not show the slip.
  Owner().SetActive(!words->text.empty());
}

MeaningNote& AddMeaningNote(Object& parent, const Placement& place) {
  Object& slip = kit::Shape(parent, "Meaning", place, kit::kPetal.WithAlpha(0.7f), {.radius = 14}).Owner();
  slip.SetActive(false);
  auto& note = slip.Add<MeaningNote>();
  note.heading = kit::Label(slip, "Heading", "", at::Fill(), kit::kStrong.Sized(24).In(kit::kBlossom).Centred());
  note.words = kit::Label(slip, "Words", "", at::Fill(), kit::kBody.Sized(24).Centred());
  return note;
}

}  // namespace orchard
