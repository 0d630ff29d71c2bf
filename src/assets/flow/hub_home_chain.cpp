// On the way home the hub first leads a new player through what is left of the opening.
#include "assets/flow/change_scene_async.h"
#include "assets/flow/hub_chains.h"
#include "assets/flow/steps.h"
#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard::hub {

using namespace QARVMainSystem;
using namespace steps;

namespace {

Onward AfterDigest() {
  isPrologue = true;
  prefs::SetInt(keys::kCharaSelectStart, 1);
  prefs::Save();
  return Onward::Load("ChangeName");
}

// The stories name the chapter on the story page.
Chain StartCommonStory() {
  if (!co_await Fetch({"user/status", "user/story/get"}, OK_RETRY)) co_return Onward::Failed();
  const ScenarioStatus* status = GetUserStatusScenarioStatus(kCommonStory);
  if (!status || status->nextScenarios.empty()) co_return Onward::Baseless();
  if (!co_await StartScenario(status->nextScenarios.front().scenarioID, YESNO)) co_return Onward::Failed();
  isPrologue = true;
  co_return Onward::Load(prefs::GetInt(keys::kAttributionNameInput) == 0 ? "ChangeName" : "Story");
}

Chain EnterHome() {
  const bool fetched =
      co_await FetchHomeVoices(OK_RETRY) &&
      co_await Fetch({"shopitem/get", "info/get", "banner/get", "user/present/get", "event/get", "event/get"},
                     OK_RETRY) &&
      co_await RefreshEvent(OK_RETRY) && co_await Fetch({"user/story/get"}, OK_RETRY);
  if (!fetched) co_return Onward::Failed();
  isStressCheckPromotion = !CheckStressCheckPromo();

  CheckLoginBonusTime();
  if (!isLoginBonus && !isLoginBonusDebug) co_return Onward::Load();
  if (!co_await Fetch({"user/loginbonus/get"}, OK_RETRY)) co_return Onward::Failed();
  const int asked = loginBonusGet->currentDay.value_or(0) + 1;
  if (!co_await ClaimLoginBonus(OK_RETRY)) co_return Onward::Failed();
  // The server grants one bonus a day to the account, not to the device: one that came by a take-over may have had it.
  // The tools' switch opens the screen all the same, to show the day's bonus again.
  if (loginBonusGet->currentDay.value_or(0) < asked && !isLoginBonusDebug) co_return Onward::Load();
  ChangeSceneAsync::returnSceneName.push_back("MyPage");
  co_return Onward::Load("LoginBonus");
}

}  // namespace

Chain HomeStopover() {
  if (!isTopToMyPageFirst) co_return Onward::Load();
  if (!co_await Fetch({"character/get"}, OK_RETRY)) co_return Onward::Failed();
  if (isSideStoryPlay) {
    if (!co_await FinishSideStory(sideStoryFinish_Post.sideStoryID)) co_return Onward::Failed();
    isSideStoryPlay = false;
    if (sideStoryFinish_Post.sideStoryID == kOpeningDigest) co_return AfterDigest();
  }

  if (!co_await Fetch({"user/sidestory/get"}, OK_RETRY)) co_return Onward::Failed();
  if (IsDigestDue()) co_return Onward::LoadIf(co_await StartDigest("MyPage"), "Main");

  if (!co_await Fetch({"user/storystatus/get"}, OK_RETRY)) co_return Onward::Failed();
  if (!CheckMainScenarioAllReaded(kCommonStory)) {
    const Onward onward = co_await StartCommonStory();
    if (onward.kind != Onward::Kind::kBaseless) co_return onward;
  }

  if (prefs::GetInt(keys::kCharaSelected) == 0) co_return Onward::Load("SelectCharacter");
  co_return co_await EnterHome();
}

}  // namespace orchard::hub
