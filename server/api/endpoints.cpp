// The table of every path below "/api/".
#include "server/api/handlers.h"

namespace orchard::server {

// Each row ties a path, written without "/api/", to its handler. Rows that stop after the handler
// take the defaults of Endpoint for access and hashing. The hashing named in a row has to fit what
// its handler reads from `call.secrets`: Register needs a new code, TransferPasswordSave the hash
// of the new password, and TransferDo the code's hash, the matched password and a new code.
// Without its entry, TransferDo would find `matchedPassword` empty and refuse every take-over.
constexpr Endpoint kEndpoints[] = {
    {"user/register", Register, Access::Anyone, Hashing::NewCode},
    {"time/get", TimeGet, Access::Anyone},
    {"app/version/get", AppVersionGet, Access::Anyone},
    {"transfer/do", TransferDo, Access::Anyone, Hashing::TakeOver},
    {"transfer/password/save", TransferPasswordSave, Access::Account, Hashing::NewPassword},
    {"user/name/save", NameSave},
    {"user/birthday/save", BirthdaySave},
    {"user/status", UserStatus},
    {"user/status/current/get", StatusCurrentGet},
    {"user/adblock/check", AdBlockCheck},
    {"asset/get", AssetGet},
    {"character/get", CharacterGet},

    {"user/story/get", StoryGet},
    {"user/stage/get", StageGet},
    {"user/storystatus/get", StoryStatusGet},
    {"user/scenario/start", ScenarioStart},
    {"user/scenario/finish", ScenarioFinish},
    {"user/sidestory/get", SideStoryGet},
    {"user/sidestory/start", SideStoryStart},
    {"user/sidestory/finish", SideStoryFinish},

    {"event/get", EventGet},
    {"event/start", EventStart},
    {"event/end", EventEnd},
    {"event/end/get", EventEndGet},
    {"event/read/get", EventReadGet},
    {"event/status", EventStatus},
    {"event/reward/status", EventRewardStatus},
    {"event/scenario/start", EventScenarioStart},
    {"event/scenario/end", EventScenarioEnd},

    {"user/still/get", StillGet},
    {"user/mentaltips/get", MentalTipsGet},
    {"user/homevoice/get", HomeVoiceGet},
    {"user/albumvoice/get", AlbumVoiceGet},
    {"user/albumvoice/listen", AlbumVoiceListen},

    {"user/present/add", PresentAdd},
    {"user/present/get", PresentGet},
    {"user/present/use", PresentUse},
    {"user/loginbonus/get", LoginBonusGet},
    {"user/loginbonus/add", LoginBonusAdd},
    {"storeitem/get", StoreItemGet},
    {"storeitem/log/add", StoreItemLogAdd},
    {"shopitem/get", ShopItemGet},
    {"shopitem/buy", ShopItemBuy},
    {"user/gacha/get", GachaGet},
    {"user/gacha/detail", GachaDetail},
    {"user/gacha/play", GachaPlay},

    {"user/storypoint/addStoryGauge", AddStoryGauge},
    {"user/stamina/add", AddStamina},
    {"user/storypoint/addStoryPoint", AddStoryPoint},
    {"user/missionpoint/add", AddMissionPoint},
    {"event/storypoint/add", AddEventStoryPoint},
    {"event/missionpoint/add", AddEventMissionPoint},

    {"minigame/get", MiniGameGet},
    {"user/minigame/play", MiniGamePlay},
    {"randomgame/get", RandomGameGet},
    {"user/randomgame/play", RandomGamePlay},
    {"user/check/incentive", CheckIncentive},
    {"user/check/start", CheckStart},
    {"user/check/finish", CheckFinish},
    {"user/check/get", CheckGet},
    {"user/check/memo/add", CheckMemoAdd},
    {"info/get", InfoGet},
    {"limitinfo/get", LimitInfoGet},
    {"banner/get", BannerGet},
};

// The result points into the table above, which lasts as long as the program, so callers may keep
// it and must not free it.
const Endpoint* FindEndpoint(std::string_view path) {
  // Compares whole paths from the top, so "user/status" does not catch "user/status/current/get",
  // and the order of rows would matter only if a path stood in two of them.
  const Endpoint* found = std::ranges::find(kEndpoints, path, &Endpoint::path);
  // Null tells the caller that no row has the path.
  return found == std::end(kEndpoints) ? nullptr : found;
}

}  // namespace orchard::server
