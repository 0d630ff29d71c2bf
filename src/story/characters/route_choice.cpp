/*
 * While the first choice is open, a route taken on a profile stands in for the stored character,
 * which then counts for nobody.
 */
#include "story/characters/route_choice.h"

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard::route_choice {

bool IsFirstChoice() { return QARVMainSystem::isPrologue || prefs::GetInt(keys::kCharaSelected) == 0; }

int Taken() { return IsFirstChoice() ? takenOnProfile : QARVMainSystem::selectCharaNumber; }

}  // namespace orchard::route_choice
