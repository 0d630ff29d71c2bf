// Which character a tab of an album stands for.
#pragma once

#include <algorithm>

#include "core/answer_queries.h"

namespace orchard {

// The tab after the six residents.
constexpr int kAllCharactersTab = 6;

inline bool IsCharacterOfTab(const std::string& characterID, int tab) {
  const auto* character = QARVMainSystem::GetCharacterData(tab + 1);
  return character && character->characterID == characterID;
}

inline bool MatchesTab(const std::vector<std::string>& characterIDs, int tab) {
  return tab == kAllCharactersTab ||
         std::ranges::any_of(characterIDs, [tab](const std::string& id) { return IsCharacterOfTab(id, tab); });
}

// The list in a held answer, or an empty one while that answer is absent.
template <typename Answer, typename List>
const List& HeldList(const std::optional<Answer>& answer, List Answer::* list) {
  static const List kNone;
  return answer ? (*answer).*list : kNone;
}

}  // namespace orchard
