// The entries that the game itself makes in the back log.
#pragma once

#include "core/play/play_history.h"
#include "ui/dialog/meaning.h"

namespace orchard {

constexpr const char* kChoiceEntryName = "Your choice";
constexpr const char* kJumpEntry = "選択肢スキップ";
constexpr const char* kRewindEntry = "巻き戻し";

inline std::string ShownText(const BackLogEntry& entry) {
  return entry.place.line >= 0 ? entry.text : WithMeaning(entry.text);
}

}  // namespace orchard
