// The entries that the game itself makes in the back log are shown in the player's language.
#pragma once

#include "core/language.h"
#include "core/play/play_history.h"

namespace orchard {

constexpr const char* kChoiceEntryName = "Your choice";
constexpr Caption kJumpEntry{"選択肢スキップ", "Jumped to the next choice", "Zur nächsten Entscheidung gesprungen",
                             "Saut au choix suivant"};
constexpr Caption kRewindEntry{"巻き戻し", "Rewound", "Zurückgespult", "Retour en arrière"};

inline std::string ShownName(const BackLogEntry& entry) {
  constexpr Caption kChoice{kChoiceEntryName, kChoiceEntryName, "Deine Wahl", "Votre choix"};
  return entry.name == kChoiceEntryName ? kChoice.Now() : entry.name;
}

inline std::string ShownText(const BackLogEntry& entry) {
  if (entry.place.line >= 0) return entry.text;
  return (entry.text == kJumpEntry.ja ? kJumpEntry : kRewindEntry).Now();
}

}  // namespace orchard
