#include "core/play/read_flags.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/storage/resources.h"

namespace orchard {

void ReadFlags::IndexBuiltInScripts() {
  int position = 0;
  for (const std::string& script : resources::List(AssetType::kText, "scenario"))
    ScenarioID[FileStem(script)] = position++;
}

int ReadFlags::NumberOf(const std::string& script) {
  const std::string name = FileStem(script);
  if (const auto known = ScenarioID.find(name); known != ScenarioID.end()) return known->second;
  int next = 0;
  for (const auto& [other, number] : ScenarioID) next = std::max(next, number + 1);
  return ScenarioID[name] = next;
}

std::string ReadFlags::ReadFlagKey(const std::string& script, int block) {
  return std::to_string(NumberOf(script)) + "_" + std::to_string(block);
}

}  // namespace orchard
