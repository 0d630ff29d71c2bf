// The file service's loading of templates and face parts ahead of their use.
#include "assets/files/config_lines.h"
#include "assets/files/file_manager.h"
#include "engine/storage/resources.h"
#include "engine/storage/templates.h"

namespace orchard {
namespace {

constexpr std::string_view kTemplateExtension = ".object";

using Templates = std::vector<Handle<Object>>;

// A table that cannot be read counts as empty, so the loops over its lines do nothing.
std::vector<std::string> LinesOf(const std::string& path) { return ConfigLines(resources::Text(path).value_or("")); }

Routine<> LoadInto(Templates* list, std::string path) {
  const Handle<Object> loaded = templates::Load(path);
  // Spreads a run of loads over several frames; the handle joins the list one frame after its
  // load.
  co_await NextFrame();
  list->push_back(loaded);
}

// Both parameters are used after the wait, so the list must outlive the routine, and the path is
// its own copy.
Routine<> LoadWhenAllowed(Templates* list, std::string path) {
  co_await Until([] { return FileManager::Instance().preload; });
  co_await LoadInto(list, path);
}

// A dress line of the character table quotes its file in the fourth field. Empty for any other line.
std::string DressFile(const std::string& line) {
  // Spaces go first, even those inside the quotes. In a fourth field "d01.object", item 0 is what
  // precedes the first quote and item 1 is d01.object.
  const std::vector<std::string> fields = Split(ReplaceAll(line, " ", ""), '\t');
  if (fields.size() < 4 || fields[0] != "dress") return "";
  const std::vector<std::string> quoted = Split(fields[3], '"');
  return quoted.size() > 1 ? quoted[1] : "";
}

}  // namespace

Routine<> FileManager::PreLoadData(std::string path) { return LoadWhenAllowed(&objlist, std::move(path)); }
Routine<> FileManager::PreLoadAlwaysData(std::string path) { return LoadWhenAllowed(&alwaysobjlist, std::move(path)); }

Routine<> FileManager::StartPreLoadData(std::string path) {
  for (const std::string& line : LinesOf(path)) {
    // The line chara/a.object loads chara/a; a line without the extension is skipped.
    if (Contains(line, kTemplateExtension)) co_await LoadInto(&objlist, ReplaceAll(line, kTemplateExtension, ""));
  }
}

Routine<> FileManager::StartPreLoadSpriteData(std::string path) {
  for (const std::string& line : LinesOf(path)) {
    AddSpriteDic({resources::Sprite("FaceParts/" + line)});
    co_await NextFrame();
  }
}

Routine<> FileManager::LoadBustUp() {
  for (const std::string& line : LinesOf("chara/chara_info")) {
    const std::string file = DressFile(line);
    // The empty name from other kinds of line is dropped here too. d01.OBJECT passes and loads
    // chara/d01 and chara/d01_face.
    if (!EqualsIgnoringCase(FileExtension(file), kTemplateExtension)) continue;
    co_await LoadInto(&objlist, "chara/" + FileStem(file));
    co_await LoadInto(&objlist, "chara/" + FileStem(file) + "_face");
  }
}

}  // namespace orchard
