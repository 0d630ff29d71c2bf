// The entries that the game itself makes in the back log.
#pragma once

#include "core/language.h"
#include "core/play/play_history.h"
#include "core/translation.h"

namespace orchard {

constexpr const char* kChoiceEntryName = "Your choice";
constexpr const char* kJumpEntry = "選択肢スキップ";
constexpr const char* kRewindEntry = "巻き戻し";

// The game's own entries are fixed texts; outside Japanese, the full-width marks of any entry become half-width.
inline std::string ShownText(const BackLogEntry& entry) { return Translated(entry.text); }

// The entry keeps the name as the game gives it; the player reads it in their own language.
inline std::string ShownName(const BackLogEntry& entry) {
  constexpr Caption kChoiceEntry{"あなたの選択", kChoiceEntryName, "Deine Wahl", "Votre choix"};
  return entry.name == kChoiceEntryName ? kChoiceEntry.Now() : entry.name;
}

}  // namespace orchard
