/*
 * Holds the fixed table of residents and gives their names, and stores which of them is selected.
 * Names come from the loaded character data where it has the character, else from the table.
 */
#include "story/common/residents.h"

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard {

const Resident& ResidentOf(int character) {
  // The position in the table is the character number: 0 is the house's own entry, 1 is `ren`, 6
  // is `idris`. Reordering the entries would give stored selections another resident.
  static const Resident kResidents[kResidentCount + 1]{
      {"marguerite",
       "house",
       {"マルグリット", "Marguerite", "Marguerite", "Marguerite"},
       {"館の主", "Lady of the house", "Hausherrin", "Maîtresse de maison"}},
      {"ren",
       "orchard",
       {"レン", "Ren", "Ren", "Ren"},
       {"果樹園の番人", "Orchard keeper", "Obstgärtner", "Gardien du verger"}},
      {"julian",
       "library",
       {"ジュリアン", "Julian", "Julian", "Julian"},
       {"小説家", "Novelist", "Schriftsteller", "Romancier"}},
      {"theo",
       "kitchen",
       {"テオ", "Theo", "Theo", "Theo"},
       {"料理人", "Cook and baker", "Koch und Bäcker", "Cuisinier"}},
      {"kaspar",
       "hill",
       {"カスパー", "Kaspar", "Kaspar", "Kaspar"},
       {"天文学者", "Astronomer", "Astronom", "Astronome"}},
      {"noel", "station", {"ノエル", "Noel", "Noel", "Noel"}, {"郵便配達人", "Postman", "Briefträger", "Facteur"}},
      {"idris",
       "workshop",
       {"イドリス", "Idris", "Idris", "Idris"},
       {"バイオリン職人", "Violin maker", "Geigenbauer", "Luthier"}},
  };
  // A number outside the table gets entry 0, so callers always receive a valid reference.
  return kResidents[character >= 0 && character <= kResidentCount ? character : 0];
}

std::string FamilyAndGivenName(int character) {
  const auto* data = QARVMainSystem::GetCharacterData(character);
  return data ? data->lastName + " " + data->firstName : ResidentOf(character).name.Now();
}

// Memory and preferences change together, so the running screens and the next start agree on the
// selection.
void StoreSelectedCharacter(int character) {
  QARVMainSystem::selectCharaNumber = character;
  prefs::SetInt(keys::kSelectCharaNumber, character);
  prefs::Save();
}

}  // namespace orchard
