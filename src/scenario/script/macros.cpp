#include "scenario/script/macros.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

#include "assets/files/file_search.h"
#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

using Bodies = std::map<std::string, std::string, std::less<>>;

std::string_view Unindented(std::string_view line) {
  return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

std::optional<std::string> DefinedName(std::string_view line) {
  constexpr std::string_view kKey = "name=";
  const size_t key = line.find(kKey);
  if (!line.starts_with('[') || TagName(line) != "macro" || key == line.npos) return std::nullopt;
  const std::string_view value = Unindented(line.substr(key + kKey.size()));
  return std::string(value.substr(0, value.find_first_of(" ]\"")));
}

Bodies ReadBodies(std::string_view definitions) {
  Bodies bodies;
  std::string ignored;  // the body of a second definition
  std::string* open = nullptr;
  for (const std::string& line : SplitLines(definitions)) {
    const std::string_view words = Unindented(line);
    if (open && Contains(words, "endmacro")) {
      open = nullptr;
    } else if (open) {
      open->append(words.empty() ? line : words).push_back('\n');
    } else if (const auto name = DefinedName(words)) {
      const auto [entry, isFirst] = bodies.try_emplace(*name);
      open = isFirst ? &entry->second : &ignored;
    }
  }
  return bodies;
}

std::string BodyOf(const Bodies& bodies, std::string_view macro) {
  const auto entry = bodies.find(macro);
  return entry == bodies.end() ? "" : entry->second;
}

// Where the table was read from. A file is read again once any of these differ, and also while its time is too recent
// to trust: a second write within the same tick of the file system's clock would leave the time as it was.
struct Source {
  // Absent for the built-in table, which changes only with the folder of built-in files.
  std::optional<std::string> path;
  std::string resources = folders::Resources();
  std::optional<int64_t> size;
  std::optional<int64_t> modified;
  friend bool operator==(const Source&, const Source&) = default;
};

constexpr int64_t kSettledSeconds = 2;

bool IsSettled(const Source& source) {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return !source.path || (source.modified && *source.modified < now - kSettledSeconds);
}

// Looked for once a frame while a script plays: a downloaded or edited table counts at once.
const Bodies& CurrentBodies() {
  static int64_t checkedInFrame = -1;
  static std::optional<Source> read;
  static Bodies bodies;
  if (std::exchange(checkedInFrame, frame::Count()) == frame::Count()) return bodies;
  Source source{FileSearch::FindFile("macro.txt")};
  if (source.path) {
    source.size = files::Size(*source.path);
    source.modified = files::ModifiedTime(*source.path);
  }
  if (read == source && IsSettled(source)) return bodies;
  const std::string text = (source.path ? files::Read(*source.path) : resources::Text("macro")).value_or("");
  bodies = ReadBodies(SanitizeUtf8(text));
  read = std::move(source);
  return bodies;
}

}  // namespace

std::string ParseMacro(std::string_view macro) { return BodyOf(CurrentBodies(), macro); }

std::string ParseMacro(std::string_view macro, std::string_view definitions) {
  return BodyOf(ReadBodies(definitions), macro);
}

}  // namespace orchard
