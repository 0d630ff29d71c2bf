/*
 * Loads the list of places and finds places and times of day in script lines by plain text search.
 */
#include "stage/script/stage_table.h"

#include <set>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"

namespace orchard {

StageList StageList::Load() {
  auto text = MyAssetBundleManager::GetAssetBundleTextAsset("stagelist", "stage.json");
  // Only a missing text falls back to the built-in table; one that is there but cannot be read
  // ends in an empty list.
  if (!text) text = resources::Text("Json/stage");
  auto table = ReadRecord<StageList>(text.value_or(""));
  if (!table) {
    log::Error("The stage table cannot be read");
    return {};
  }
  std::set<std::string> seen;
  // `insert` reports false for a name already seen, which marks the later entry for removal.
  std::erase_if(table->stagedata, [&](const StageData& place) { return !seen.insert(place.stageName).second; });
  return *table;
}

std::vector<std::string> StageList::FilesNamedIn(std::string_view line) const {
  std::vector<std::string> files;
  for (const auto& [name, file] : stagedata) {
    // The blank or "]" after the name keeps a place "park" from being found in "[parking]".
    if (Contains(line, "[" + name + " ") || Contains(line, "[" + name + "]")) files.push_back(file);
  }
  return files;
}

std::optional<std::string> StageTimeIn(std::string_view line) {
  // " 夕" also finds "夕方".
  constexpr std::pair<std::string_view, const char*> kSuffixes[] = {
      {" 昼", "_a"}, {" 夕", "_b"}, {" 夜", "_c"}, {" 早朝（明け方）", "_d"}, {" 深夜（消灯）", "_e"}};
  // The first row found wins. The blank before "夜" keeps it from matching " 深夜（消灯）".
  for (const auto& [word, suffix] : kSuffixes) {
    if (Contains(line, word)) return suffix;
  }
  return std::nullopt;
}

}  // namespace orchard
