/*
 * Looks up screens and characters for jump targets.
 */
#include "features/banners/jump.h"

#include <algorithm>

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"

namespace orchard {

std::string JumpScreen(std::string_view key) {
  for (const char* screen : {"Event", "Trade", "Tech", "Gacha"}) {
    // Only the screen's name is lowered, so the key "Event" itself finds nothing.
    if (key == ToLower(screen)) return screen;
  }
  return {};
}

std::string JumpCharacter(std::string_view characterIDs) {
  const std::vector<std::string> ids = Split(characterIDs, ',');
  const auto* selected = QARVMainSystem::GetCharacterData(QARVMainSystem::selectCharaNumber);
  // With "3,5" a selected character 5 gives "5"; character 7, or none selected, gives "3".
  if (selected && std::ranges::count(ids, selected->characterID) > 0) return selected->characterID;
  return ids.front();
}

}  // namespace orchard
