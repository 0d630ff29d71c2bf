// The people whose stories can be read, by character number. Number 0 is the common story's, the owner of the house.
#pragma once

#include <string>

#include "core/language.h"

namespace orchard {

inline constexpr int kResidentCount = 6;

struct Resident {
  // Of the person's pictures, voices and side stories.
  std::string prefix;
  // Where the person is usually found, as in "backdrop/orchard".
  std::string place;
  Caption name;
  Caption role;
};

// A number out of range gives entry 0.
const Resident& ResidentOf(int character);
// The server's given and family name, as the route dialogs write them ("Ren Hawthorn", "レン・ホーソーン").
std::string ResidentFullName(int character);
// No line breaks inside the name of a resident or of the house, in any language.
void KeepNamesWhole();
// Makes that character's story the one that is followed, also after a restart.
void StoreSelectedCharacter(int character);

}  // namespace orchard
