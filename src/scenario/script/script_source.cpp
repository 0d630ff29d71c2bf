/*
 * Chooses the script that a starting screen reads, and gives the text for a name. BeginOrResume
 * converts the held server record for a new play, or keeps the one from before an interruption,
 * and returns a name or that record's key. Open recognises the key and otherwise looks the name
 * up.
 */
#include "scenario/script/script_source.h"

#include "assets/files/file_search.h"
#include "core/play/play_controls.h"
#include "core/play/play_request.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

// A built-in script is named with or without its extension, and so is a file that stands in for it.
std::optional<std::string> FoundFile(const std::string& name) {
  if (auto path = FileSearch::FindFile(name)) return path;
  return FileExtension(name).empty() && !name.empty() ? FileSearch::FindFile(name + ".txt") : std::nullopt;
}

std::optional<std::string> NamedText(const std::string& name) {
  if (const auto path = FoundFile(name)) return files::Read(*path);
  // With either flag set, the editor's text answers for every name that has no file, and built-in
  // scripts are not reached.
  if (PlayRequest::Flag(PlayRequest::kStoryManagerFlag) || PlayRequest::Flag(PlayRequest::kRouteEditorFlag)) {
    return PlayRequest::scenarioText;
  }
  if (!FileSearch::IsSafeName(name)) return std::nullopt;
  return resources::Text("scenario/" + name.substr(0, name.size() - FileExtension(name).size()));
}

}  // namespace

bool ScriptSource::IsInterrupted() { return PlayRequest::advReturn || isAtMap; }

std::string ScriptSource::BeginOrResume() {
  // Clears the request as it reads it, so it counts for one start only.
  const bool byName = std::exchange(PlayRequest::playByName, false);
  if (!IsInterrupted()) {
    PlayControls::forceauto = false;
    // Assigned even when no record applies, which drops that of the previous play.
    record_ = (PlayRequest::isNormalPlay && !byName ? ConvertHeldRecord() : std::nullopt).value_or(ConvertedScenario{});
  }
  // Cleared only after IsInterrupted has looked at it.
  isAtMap = false;
  return byName || record_.key.empty() ? PlayRequest::scenario : record_.key;
}

Script ScriptSource::Open(const std::string& name) {
  // A play without a record has an empty key, which an empty name would otherwise match.
  if (!name.empty() && name == record_.key) return {name, record_.text};
  PlayRequest::scenario = name;
  const auto text = NamedText(name);
  if (!text) log::Warning("script \"{}\" was not found", name);
  return {name, text.value_or("")};
}

}  // namespace orchard
