/*
 * Finds the reading state at a given line, either from a stored snapshot or by passing all earlier
 * lines through `SilentReader`. The conversion runs the same reader over a whole script and stores
 * the stage before each line that has a row. Finding a row again means counting such lines, so
 * `HasRow` must give the same answer in both directions.
 */
#include "scenario/reading/fast_forward.h"

#include <algorithm>

#include "assets/files/file_search.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "scenario/reading/block_snapshot.h"
#include "scenario/script/macro_stack.h"
#include "scenario/tags/commands.h"
#include "scenario/tags/tag_order.h"

namespace orchard {
namespace {

class SilentReader {
 public:
  explicit SilentReader(ReadScriptMode mode) : mode_(mode) {}

  void Pass(const Script::Line& line) {
    if (line.kind == LineKind::kCommand) RunCommands(line.text, mode_);
    // A macro named in the tags comes back through `PassMacro`, which passes its body line by
    // line, so macros can nest.
    if (line.kind == LineKind::kTags) PassTags(state, line.text, [this](std::string_view name) { PassMacro(name); });
    if (line.kind == LineKind::kSpeaker) state.next.speaker = ReadSpeakerLine(line.text);
    // The text uses up what the speaker and tags before it prepared.
    if (line.kind == LineKind::kText) state.next = {};
  }

  ReadingState state;

 private:
  void PassMacro(std::string_view name) {
    const auto body = macros_.Enter(name);
    if (!body) return;
    state.textType = TextType::kNormal;
    for (int line = 0; line < body->LineCount(); ++line) Pass((*body)[line]);
    macros_.Leave();
  }

  ReadScriptMode mode_;
  MacroStack macros_;
};

// A snapshot file has a row for every text block and every choice.
bool HasRow(const Script::Line& line) {
  return line.kind == LineKind::kText || (line.kind == LineKind::kTags && Contains(line.text, "[select]"));
}

std::optional<StageRecord> SnapshotAt(const Script& script, int lineCount, std::string_view snapshots) {
  if (snapshots.empty()) return std::nullopt;
  size_t row = 0;
  for (int line = 0; line < lineCount; ++line) row += HasRow(script[line]);
  auto record = ReadBlockSnapshot(Json::Parse(snapshots).value_or(Json())[row]);
  if (!record) log::Warning("{}: snapshot {} is unusable", script.Name(), row);
  return record;
}

}  // namespace

ReadingState FastForward(const Script& script, int lineCount) {
  return FastForward(script, lineCount,
                     resources::Text("scenarioconvert/" + FileStem(script.Name()) + "_conv").value_or(""));
}

ReadingState FastForward(const Script& script, int lineCount, std::string_view snapshots) {
  lineCount = std::clamp(lineCount, 0, script.LineCount());
  // A snapshot fills in the stage only; the other members keep their defaults.
  if (auto snapshot = SnapshotAt(script, lineCount, snapshots)) return {.stage = std::move(*snapshot)};
  SilentReader reader(ReadScriptMode::kSkipBlock);
  for (int line = 0; line < lineCount; ++line) reader.Pass(script[line]);
  return std::move(reader.state);
}

std::string ConvertToSnapshots(const Script& script) {
  SilentReader reader(ReadScriptMode::kConvert);
  Json rows = Json::Array();
  for (int line = 0; line < script.LineCount(); ++line) {
    // Taken before the line is passed, so the row shows the stage as the line finds it.
    if (HasRow(script[line])) rows.Add(BlockSnapshot(reader.state.stage));
    reader.Pass(script[line]);
  }
  return rows.Dump();
}

bool ScenarioConvert() {
  // `all_of` ends at the first file that fails, and the scripts after it are not converted.
  return std::ranges::all_of(resources::List(AssetType::kText, "scenario"), [](const std::string& path) {
    const Script script(FileName(path), resources::Text(path).value_or(""));
    return files::Write(FileSearch::ScenarioConvertFilePath(script.Name() + "_conv.txt"), ConvertToSnapshots(script));
  });
}

}  // namespace orchard
