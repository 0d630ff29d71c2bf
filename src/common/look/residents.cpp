/*
 * Describes the people of the house in one table, indexed by character number and built on first
 * use. The names and prefixes of entries 1 to 6 come from the kit's list, so only places and roles
 * are written here. Full names prefer the server's data and fall back on the table.
 */
#include "common/look/residents.h"

#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/written_forms.h"
#include "engine/storage/preferences.h"
#include "engine/text/break_marks.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

// The kit's list starts with the first lodger, so number 1 reads its entry 0. The number must not
// be below 1.
Resident Lodger(int number, std::string place, const Caption& role) {
  const kit::Resident& known = kit::kResidents[number - 1];
  return {known.prefix, std::move(place), known.name, role};
}

}  // namespace

const Resident& ResidentOf(int character) {
  static const Resident kResidents[kResidentCount + 1]{
      {"marguerite",
       "house",
       {"マルグリット", "Marguerite", "Marguerite", "Marguerite"},
       {"館の主", "Lady of the house", "Hausherrin", "Maîtresse de maison"}},
      Lodger(1, "orchard", {"果樹園の番人", "Orchard keeper", "Obstgärtner", "Gardien du verger"}),
      Lodger(2, "library", {"小説家", "Novelist", "Schriftsteller", "Romancier"}),
      Lodger(3, "kitchen", {"料理人", "Cook and baker", "Koch und Bäcker", "Cuisinier"}),
      Lodger(4, "hill", {"天文学者", "Astronomer", "Astronom", "Astronome"}),
      Lodger(5, "station", {"郵便配達人", "Postman", "Postbote", "Facteur"}),
      Lodger(6, "workshop", {"ヴァイオリン職人", "Violin maker", "Geigenbauer", "Luthier"}),
  };
  return kResidents[character >= 0 && character <= kResidentCount ? character : 0];
}

std::string ResidentFullName(int character) {
  const auto* data = QARVMainSystem::GetCharacterData(character);
  return data ? WesternFullName(data->lastName, data->firstName) : ResidentOf(character).name.Now();
}

void KeepNamesWhole() {
  static constexpr Caption kHouse{"クイルムーア館", "Quillmoor House", "Haus Quillmoor", "Maison Quillmoor"};
  std::vector<Caption> names{kHouse};
  for (int character = 0; character <= kResidentCount; ++character) names.push_back(ResidentOf(character).name);
  for (const Caption& name : names) {
    // All four written forms are registered, whichever language is in use, so the result does not
    // depend on the current one.
    for (const char* written : {name.ja, name.en, name.de, name.fr}) typography::KeepWhole(written);
  }
}

void StoreSelectedCharacter(int character) {
  // The running value and the stored one change together; saving comes last so that it includes
  // the new number.
  QARVMainSystem::selectCharaNumber = character;
  prefs::SetInt(keys::kSelectCharaNumber, character);
  prefs::Save();
}

}  // namespace orchard
