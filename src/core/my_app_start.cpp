/*
 * Passes the advert network its key, the player's identifier and pause changes.
 */
#include "core/my_app_start.h"

#include "core/preference_keys.h"
#include "core/settings.h"
#include "engine/storage/preferences.h"
#include "platform/services.h"

namespace orchard {

void MyAppStart::Init() { platform::GetAdvertNetwork().Initialize(settings.advertAppKey, UniqueUserId()); }

// Id 42 gives "player-42"; without a stored id the result is "player--1".
std::string MyAppStart::UniqueUserId() { return "player-" + std::to_string(prefs::GetInt(keys::kUserId, -1)); }

void MyAppStart::OnPause(bool paused) { platform::GetAdvertNetwork().SetPaused(paused); }

}  // namespace orchard
