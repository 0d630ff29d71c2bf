// The handler of every endpoint, and the tools that they build answers with. Only the files of this folder include it.
#pragma once

#include <nlohmann/json.hpp>

#include "server/api/call.h"

namespace orchard::server {

using Json = nlohmann::json;
// Changes `call.account` as it likes: the change is stored only when the handler returns.
using Handler = Json(Call& call);

enum class Access { Account, Anyone };
// The slow hashes that an endpoint's handler finds in `call.secrets`.
enum class Hashing { None, NewCode, NewPassword, TakeOver };

struct Endpoint {
  std::string_view path;
  Handler* handler;
  Access access = Access::Account;
  Hashing hashing = Hashing::None;
};

const Endpoint* FindEndpoint(std::string_view path);

// account.cpp
Handler Register, TransferPasswordSave, TransferDo, NameSave, BirthdaySave, UserStatus, StatusCurrentGet, AdBlockCheck;
// general.cpp
Handler TimeGet, AppVersionGet, AssetGet, CharacterGet;
// stories.cpp
Handler StoryGet, StageGet, StoryStatusGet, ScenarioStart, ScenarioFinish;
// side_stories.cpp
Handler SideStoryGet, SideStoryStart, SideStoryFinish;
// events.cpp
Handler EventGet, EventStart, EventEnd, EventEndGet, EventReadGet;
// event_play.cpp
Handler EventStatus, EventRewardStatus, EventScenarioStart, EventScenarioEnd;
// albums.cpp
Handler StillGet, MentalTipsGet, HomeVoiceGet, AlbumVoiceGet, AlbumVoiceListen;
// presents.cpp
Handler PresentAdd, PresentGet, PresentUse, LoginBonusGet, LoginBonusAdd;
// shops.cpp
Handler StoreItemGet, StoreItemLogAdd, ShopItemGet, ShopItemBuy;
// gacha.cpp
Handler GachaGet, GachaDetail, GachaPlay;
// refills.cpp
Handler AddStoryGauge, AddStamina, AddStoryPoint, AddMissionPoint, AddEventStoryPoint, AddEventMissionPoint;
// mini_games.cpp
Handler MiniGameGet, MiniGamePlay, RandomGameGet, RandomGamePlay;
// stress_check.cpp
Handler CheckIncentive, CheckStart, CheckFinish, CheckGet, CheckMemoAdd;
// notices.cpp
Handler InfoGet, LimitInfoGet, BannerGet;

// The array of what `describe` makes of each entry; an entry that it turns into null is left out.
template <class Entries, class Describe>
Json ListOf(const Entries& entries, Describe describe) {
  Json list = Json::array();
  for (const auto& entry : entries) {
    if (Json item = describe(entry); !item.is_null()) list.push_back(std::move(item));
  }
  return list;
}

inline Json Merged(Json object, const Json& more) {
  object.update(more);
  return object;
}

// The game takes an empty text for a value, so a missing one must be null.
inline Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }
inline Json NumberOrNull(int number) { return number == 0 ? Json() : Json(number); }

inline Json Accepted() { return {{"accept", "ok"}}; }

}  // namespace orchard::server
