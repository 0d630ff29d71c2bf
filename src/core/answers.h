// The last successful answer of each endpoint, absent until the first. A new answer replaces the record, so pointers
// into one must not be kept across a wait.
#pragma once

#include "core/records/account.h"
#include "core/records/economy.h"
#include "core/records/event.h"
#include "core/records/features.h"
#include "core/records/story.h"

namespace orchard::QARVMainSystem {

// Declares process-wide records, one optional for each kind of answer, which the query functions
// test before they look inside. Those functions hand out pointers into the records, and the
// setters among them change points in place. Such a change lasts until the next answer of that
// kind replaces the record.
extern std::optional<UserStatus> userStatus;
extern std::optional<StatusCurrentGet> statusCurrentGet;
// The order of its list matters: characters are selected by index, and an index is also worked out
// from an entry's position.
extern std::optional<CharacterGet> characterGet;
extern std::optional<NameSave> nameSave;
// Even a successful answer may lack its `time`, so test that as well before reading the date.
extern std::optional<TimeGet> timeGet;
extern std::optional<AppVersions> appVersions;
extern std::optional<AssetGet> assetGet;
extern std::optional<AssetBundleList> assetBundleList;
extern std::optional<InfoGet> infoGet;
extern std::optional<LimitInfoGet> limitInfoGet;
extern std::optional<BannerGet> bannerGet;
extern std::optional<AdBlockCheck> adBlockCheck;
// Tells which stages are cleared; which scenarios have been read is in `storyStatus`.
extern std::optional<StoryGet> storyGet;
extern std::optional<StoryStatus> storyStatus;
extern std::optional<StageGet> stageGet;
extern std::optional<StillGet> stillGet;
extern std::optional<ScenarioStart> scenarioStart;
extern std::optional<ScenarioFinish> scenarioFinish;
extern std::optional<SideStoryGet> sideStoryGet;
extern std::optional<SideStoryStart> sideStoryStart;
extern std::optional<AddStoryGauge> addStoryGauge;
extern std::optional<AddStoryPoint> addStoryPoint;
extern std::optional<MissionPointAdd> missionPointAdd;
extern std::optional<StaminaAdd> staminaAdd;
extern std::optional<LoginBonusGet> loginBonusGet;
extern std::optional<LoginBonusAdd> loginBonusAdd;
// Searched by present ID, or by the ID of an item that a present holds.
extern std::optional<PresentGet> presentGet;
extern std::optional<PresentAdd> presentAdd;
extern std::optional<PresentUse> presentUse;
extern std::optional<StoreItemGet> storeItemGet;
extern std::optional<ShopItemGet> shopItemGet;
extern std::optional<ShopItemBuy> shopItemBuy;
extern std::optional<GachaGet> gachaGet;
extern std::optional<GachaDetail> gachaDetail;
extern std::optional<GachaPlay> gachaPlay;
// The joined event is the first whose `status` is 1.
extern std::optional<EventGet> eventGet;
// Its selectable stories include the prologue, known by a part of its ID.
extern std::optional<EventStart> eventStart;
// Holds the event's remaining time and the entries of its routes, whose points are changed in
// place.
extern std::optional<EventStatus> eventStatus;
extern std::optional<EventScenarioStart> eventScenarioStart;
extern std::optional<EventScenarioEnd> eventScenarioEnd;
extern std::optional<EventStoryPointAdd> eventStoryPointAdd;
extern std::optional<EventMissionPointAdd> eventMissionPointAdd;
extern std::optional<EventEnd> eventEnd;
// Holds each route's ends and stages, found by the chosen route's ID.
extern std::optional<EventEndGet> eventEndGet;
extern std::optional<EventRewardStatus> eventRewardStatus;
extern std::optional<EventReadGet> eventReadGet;
extern std::optional<MiniGameGet> miniGameGet;
extern std::optional<MiniGamePlay> miniGamePlay;
extern std::optional<RandomGameGet> randomGameGet;
extern std::optional<RandomGamePlay> randomGamePlay;
extern std::optional<MentalTipsGet> mentalTipsGet;
extern std::optional<CheckGet> checkGet;
extern std::optional<CheckStart> checkStart;
extern std::optional<CheckFinish> checkFinish;
extern std::optional<CheckIncentive> checkIncentive;
extern std::optional<HomeVoiceGet> homeVoiceGet;
extern std::optional<AlbumVoiceGet> albumVoiceGet;

}  // namespace orchard::QARVMainSystem
