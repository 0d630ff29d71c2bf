/*
 * Turns the stored banner request into a tab index, by looking up its character's position in the
 * held list.
 */
#include "common/banner_jump.h"

#include <algorithm>

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"

namespace orchard {

using namespace QARVMainSystem;

std::optional<int> CharacterNumberOf(const std::string& characterID) {
  if (characterID.empty() || !characterGet) return std::nullopt;
  const CharacterData* character = FindBy(characterGet->characters, &CharacterData::characterID, characterID);
  return character ? std::optional(static_cast<int>(character - characterGet->characters.data())) : std::nullopt;
}

int BannerTab(bool isZeroAll) {
  // Without a tab for everybody, entry 3 opens tab 2; an unknown id counts as entry 0, whose -1 is
  // raised to 0.
  return std::max(CharacterNumberOf(bannerJumpCharaID).value_or(0) - (isZeroAll ? 0 : 1), 0);
}

void ForgetBannerJump() { bannerJumpCharaID = bannerJumpID = MaybeText(); }

}  // namespace orchard
