/*
 * Carries parsed server answers over into the state that the game goes on to use: the stored
 * account, names, preferences, gems and affection. The endpoint table calls these functions,
 * mostly after the answer has replaced its shared record, so a function that needs an older figure
 * has to find it elsewhere. The ones that return bool can turn an answer down. Shared records such
 * as `userStatus` may still be empty and are tested before they are written.
 */
#include "core/request/answer_effects.h"

#include <algorithm>

#include "core/answer_queries.h"
#include "core/player_names.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/server_clock.h"
#include "core/stored_account.h"
#include "engine/base/strings.h"

namespace orchard::MyWebRequest {

using namespace QARVMainSystem;

namespace {

constexpr int kCharacterCount = 6;

// Position 0 gives the common story, 1 to 6 give `main_story_chara_1` to `main_story_chara_6`, and
// 7 onwards gives an empty ID.
std::string MainStoryAt(int position) {
  if (position == 0) return "main_story_common";
  return position <= kCharacterCount ? "main_story_chara_" + std::to_string(position) : "";
}

int CharacterNumberOfStory(const std::string& storyID) {
  for (int number = 1; const CharacterData* character = GetCharacterData(number); ++number) {
    // Characters past the sixth have an empty `storyID`; without the first test an empty ID would
    // match one of them.
    if (!storyID.empty() && character->storyID == storyID) return number;
  }
  // An ID that fits nobody, the common story's perhaps, selects the first character.
  return 1;
}

void SetGems(std::optional<int> gems) {
  if (userStatus) userStatus->coin = gems;
}

}  // namespace

bool API_Register(const Register& answer) {
  if (answer.userToken.empty()) return false;
  StoredAccount::Store(answer.userToken, answer.userID, answer.transferCode);
  prefs::SetString(keys::kDeviceId, deviceID);
  // A failed write does not refuse the registration; the flag records that the account is not on
  // disk yet.
  StoredAccount::isUnstored = !prefs::SaveNow();
  return true;
}

bool API_TransferDo(const TransferDo& answer) {
  if (answer.userToken.empty()) return false;
  // Has to come before `Store`, or it would drop the account just taken over.
  StoredAccount::Forget();
  StoredAccount::Store(answer.userToken, answer.userID, answer.transferCode);
  prefs::SetInt(keys::kCharaSelected, 1);
  prefs::SaveNow();
  if (userStatus) userStatus->userID = answer.userID;
  return true;
}

void API_UserStatus(const UserStatus& answer) {
  PlayerNames::playername = answer.firstName;
  PlayerNames::playerlastnames = answer.lastName;
}

void API_TimeGet(const TimeGet& answer) {
  if (!answer.time) return;
  if (const auto told = DateTime::Parse(answer.time->date)) ServerClock::Heard(*told);
}

void API_NameSave(const NameSave& answer) {
  PlayerNames::playername = answer.firstName;
  PlayerNames::playerlastnames = answer.lastName;
  if (!userStatus) return;
  userStatus->firstName = answer.firstName;
  userStatus->lastName = answer.lastName;
}

void API_AppVersionGet(const AppVersions& answer) {
  isUpdate = false;
  for (const AppVersion& accepted : answer.versions) {
    // Whole items are compared. With "1.2;1.3", version 1.3 is found once and needs no update,
    // while 1.4 is found zero times and does.
    if (accepted.platform == "android") isUpdate = std::ranges::count(Split(accepted.version, ';'), appVersion) == 0;
  }
}

void API_CharacterGet(CharacterGet& answer) {
  mydata.assign(answer.characters.size(), std::nullopt);
  // Overwrites the IDs in the kept record itself, which is why the answer is not const here.
  for (int position = 0; CharacterData & character : answer.characters) character.storyID = MainStoryAt(position++);
}

void API_StatusCurrentGet(const StatusCurrentGet& answer) {
  selectCharaNumber = CharacterNumberOfStory(answer.mainStatus.storyID);
  prefs::SetInt(keys::kSelectCharaNumber, selectCharaNumber);
  prefs::Save();
}

void API_ScenarioFinish(const ScenarioFinish& answer) {
  const ScenarioStatus* before = GetCurrentScenarioStatus();
  if (!before || !before->currentStoryPoint || !answer.currentStoryPoint) return;
  beforeAffection = *before->currentStoryPoint;
  nowAffection = *answer.currentStoryPoint;
  if (!before->nextScenarios.empty()) {
    // `|=` keeps a popup that is already due: 5 to 7 raises the flag, and 5 to 5 leaves it as it
    // was.
    isShowAffectionPOP |= beforeAffection != nowAffection;
  } else if (nowAffection >= 1) {
    // With no next scenario the rise is shown from zero, so 4 before and 3 now appears as 0 to 3.
    beforeAffection = 0;
    isShowAffectionPOP = true;
  }
}

void API_LoginBonusAdd(const LoginBonusAdd& answer) {
  if (loginBonusGet) loginBonusGet->currentDay = answer.currentDay;
  prefs::SetInt(keys::kLoginbonusAdReward, 0);
  SaveLoginBonusTime();
}

bool API_StoreItemLogAdd(const StoreItemLog& answer) {
  StoreItem* item =
      storeItemGet ? FindBy(storeItemGet->storeItems, &StoreItem::storeItemID, answer.storeItemID) : nullptr;
  if (item) item->purchaseCount = answer.purchaseCount;
  // True even if the item is not in the list, so the answer still counts as usable.
  return true;
}

void API_ShopItemBuy(const ShopItemBuy& answer) {
  if (!userStatus) return;
  std::optional<int>& hearts = userStatus->point;
  // 30 hearts less a price of 12 leave 18. If either number is missing, the count becomes unknown
  // instead of staying at an outdated figure.
  hearts = hearts && answer.pointPrice ? std::optional(*hearts - *answer.pointPrice) : std::nullopt;
}

void API_AddStoryGauge(const AddStoryGauge& answer) {
  // Calling an empty `std::function` throws, hence the test.
  if (beforeCountedGrant) beforeCountedGrant();
  SetGems(answer.point);
  StoryGaugeAdd(answer.addGauge.value_or(0));
}

void API_StaminaAdd(const StaminaAdd& answer) {
  if (beforeCountedGrant) beforeCountedGrant();
  SetGems(answer.point);
  // Fills the gauge to its maximum whatever it held, where the story gauge above adds an amount.
  MiniGameGaugeSet(miniGameGaugeMax);
}

void API_AddStoryPoint(const AddStoryPoint& answer) {
  SetGems(answer.point);
  SetCurrentScenarioStatus_CurrentStoryPoint(answer.currentStoryPoint);
}

void API_MissionPointAdd(const MissionPointAdd& answer) {
  SetGems(answer.point);
  SetCurrentScenarioStatus_CurrentMissionPoint(answer.currentMissionPoint);
}

void API_EventStoryPointAdd(const EventStoryPointAdd& answer) {
  SetGems(answer.point);
  SetEventCurrentStoryPoint(answer.currentStoryPoint);
}

void API_EventMissionPointAdd(const EventMissionPointAdd& answer) {
  SetGems(answer.point);
  SetEventCurrentMissionPoint(answer.currentMissionPoint);
}

void API_GachaPlay(const GachaPlay& answer) { SetGems(answer.afterPaidPoint); }

}  // namespace orchard::MyWebRequest
