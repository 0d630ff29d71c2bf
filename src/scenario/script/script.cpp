/*
 * Cuts a script into lines and decides once, in the constructor, what each line is. KindOf judges
 * a line alone, while the constructor remembers whether a text block is open and overrides that
 * judgement inside one. BlockText relies on these kinds to find the end of a block. The functions
 * at the end put the player's names into text and speaker lines.
 */
#include "scenario/script/script.h"

#include <algorithm>

#include "core/player_names.h"
#include "core/written_forms.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

constexpr std::string_view kSpeakerOpening = "【";

// Only what stands before "|" counts, or the whole line without one: "*gouryu|" matches "*gouryu",
// but "*gouryu2" does not.
bool IsLabel(std::string_view line, std::string_view target) { return line.substr(0, line.find('|')) == target; }

using Replacement = std::pair<std::string_view, std::string>;

}  // namespace

LineKind KindOf(std::string_view line) {
  // Must come first, since the tests below read the first character. They read it untrimmed, so an
  // indented tag is text.
  if (Trim(line).empty()) return LineKind::kBlank;
  if (line[0] == ';' || line[0] == '*' || line[0] == '#') return LineKind::kIgnored;
  if (line[0] == '@') return LineKind::kCommand;
  if (line[0] == '[' && !CheckTextInPlayerName(line)) return LineKind::kTags;
  return line.starts_with(kSpeakerOpening) ? LineKind::kSpeaker : LineKind::kText;
}

Script::Script(std::string name, std::string_view text) : name_(std::move(name)) {
  int blocks = 0;
  bool inBlock = false;
  for (std::string& line : SplitLines(SanitizeUtf8(text))) {
    // Only a line with nothing in it ends a block; one of spaces still belongs to it.
    inBlock = inBlock && !line.empty();
    const LineKind kind = inBlock ? LineKind::kMoreText : KindOf(line);
    // Stored before the count goes up. For the lines "A", "B", "" and "C", `blocksBefore` is 0, 1,
    // 1 and 1.
    lines_.push_back({std::move(line), kind, blocks});
    if (kind != LineKind::kText) continue;
    inBlock = true;
    ++blocks;
  }
}

// Lines are joined by a line break, with none at the end. The first is taken as it is; comments
// are left out from the second on.
std::string Script::BlockText(int line) const {
  std::string text = lines_[line].text;
  for (++line; line < LineCount() && lines_[line].kind == LineKind::kMoreText; ++line) {
    if (!lines_[line].text.starts_with(';')) text += '\n' + lines_[line].text;
  }
  return text;
}

std::optional<int> Script::FindLabel(std::string_view target, int from) const {
  while (from < LineCount() && lines_[from].kind == LineKind::kBlank) ++from;
  if (from < LineCount() && IsLabel(lines_[from].text, target)) return from;
  for (int line = 0; line < LineCount(); ++line) {
    if (IsLabel(lines_[line].text, target)) return line;
  }
  return std::nullopt;
}

// Only the script's line is trimmed, so a `text` with spaces around it finds nothing.
std::optional<int> Script::FindTrimmed(std::string_view text) const {
  for (int line = 0; line < LineCount(); ++line) {
    if (Trim(lines_[line].text) == text) return line;
  }
  return std::nullopt;
}

// One pass, so that a name which looks like a placeholder stays as it is.
std::string WithPlayerNames(std::string_view text) {
  // The closing bracket is part of each entry, so none is the beginning of another and their order
  // does not matter.
  const Replacement placeholders[] = {
      {"[主人公]", PlayerNames::playername},
      {"[主人公苗字]", PlayerNames::playerlastnames},
      {"[主人公氏名]", FullName(PlayerNames::playerlastnames, PlayerNames::playername)}};
  std::string result;
  while (!text.empty()) {
    const auto* match = std::ranges::find_if(placeholders, [&](auto& entry) { return text.starts_with(entry.first); });
    const bool found = match != std::end(placeholders);
    // Copies single bytes where nothing matches, which keeps longer UTF-8 characters whole because
    // their bytes follow in order.
    result += found ? std::string_view(match->second) : text.substr(0, 1);
    text.remove_prefix(found ? match->first.size() : 1);
  }
  return result;
}

// The line must begin with the speaker's opening bracket, which is removed unchecked. "【a/b】"
// gives the id "a" and shows "b"; "【a】" gives "a" for both.
Speaker ReadSpeakerLine(std::string_view line) {
  line.remove_prefix(kSpeakerOpening.size());
  const std::vector<std::string> parts = Split(line.substr(0, line.find("】")), '/');
  Speaker speaker{parts[0], parts[parts.size() > 1 ? 1 : 0]};
  // "player" is contained in the other two and so must come last, or "player_lastname" would turn
  // into the full name followed by "_lastname". The id keeps its token.
  const Replacement tokens[] = {{"player_firstname", PlayerNames::playername},
                                {"player_lastname", PlayerNames::playerlastnames},
                                {"player", FullName(PlayerNames::playerlastnames, PlayerNames::playername, "")}};
  for (const auto& [token, name] : tokens) {
    if (Contains(speaker.shownName, token)) return {speaker.id, ReplaceAll(speaker.shownName, token, name)};
  }
  return speaker;
}

}  // namespace orchard
