// After a main-story scenario: the report with its tickets, what falls due, and the next scenario.
#include "assets/adverts/story_interstitials.h"
#include "assets/flow/hub_chains.h"
#include "assets/flow/prefetch_chains.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "engine/storage/preferences.h"
#include "platform/services.h"

namespace orchard::hub {

using namespace QARVMainSystem;
using namespace steps;

namespace {

void TrackTutorialEnd(const ScenarioStart& played) {
  if (played.stage != 1 || played.story != 1 || prefs::GetInt(keys::kAttributionTutorialEnd) != 0) return;
  platform::GetAttribution().Track({.token = settings.tutorialEndToken});
  prefs::SetInt(keys::kAttributionTutorialEnd, 1);
  prefs::Save();
}

// A character is chosen only after the common story, which the way home starts. A prologue that was played before the
// download leads to the title, since what follows needs the downloaded pictures.
Onward AfterOpeningStory() {
  const ScenarioStatus* common = GetUserStatusScenarioStatus(kCommonStory);
  const bool commonIsAhead = scenarioFinish->storyID != kCommonStory && common && !common->nextScenarios.empty();
  if (!commonIsAhead) return Onward::Load("SelectCharacter");
  return SpriteAtlasManager::spriteAtlas ? Onward::Redirect("MyPage") : Onward::Load("Top");
}

Chain ContinueStory(std::vector<NextScenarios> next) {
  if (next.empty() && isPrologue) co_return AfterOpeningStory();
  if (next.empty()) {
    isEndPOPShow = true;
    // The last stage's present waits in the box, whose mark the home screen shows.
    co_return Onward::LoadIf(co_await Fetch({"user/present/get"}, OK_RETRY), "MyPage");
  }
  if (!isReviewDisplay && !adBlockCheck->adBlock) co_await ScheduleInterstitial(next.front().stage.value_or(0));
  if (next.size() > 1) co_return Onward::Load("StorySelectEnd");

  if (!co_await StartScenario(next.front().scenarioID, OK_RETRY)) co_return Onward::Failed();
  if (scenarioStart->route1RequiredMissionPoint == 0) co_return Onward::Load();
  prefs::SetInt(keys::Mission(scenarioStart->scenarioID), 1);
  prefs::Save();
  co_return co_await WithCompanion("MissionOccurrence", "StoryMission");
}

}  // namespace

Chain StoryChain(bool scenarioEnded) {
  if (isSideStoryPlay) co_return Onward::LoadIf(co_await FinishSideStory(sideStoryFinish_Post.sideStoryID));
  if (isEventStoryPlay) co_return Onward::Load();
  // During the opening nothing has fetched the characters yet.
  if (!characterGet && !co_await Fetch({"character/get"}, OK_RETRY)) co_return Onward::Failed();
  if (!scenarioEnded || !scenarioStart || scenarioFinish_Post.scenarioID.empty()) {
    co_return co_await PrefetchStory(OK_RETRY);
  }

  // The tickets go with the report as it is kept, whatever the server answers, and once only.
  const ScenarioFinish_Post report = std::exchange(scenarioFinish_Post, {});
  const bool answered = co_await Report("user/scenario/finish", report, scenarioStart->requiredTicket.value_or(0));
  if (StoryGaugeGet() == 0 && IsReviewDue()) isReviewDisplay = true;
  if (!answered) co_return Onward::Failed();
  TrackTutorialEnd(*scenarioStart);
  isShowMentalTips |= scenarioFinish->tips.has_value();
  isShowInsentiveAvailable |= !scenarioFinish->insentiveAvailableChecks.empty();
  co_return co_await ContinueStory(scenarioFinish->nextScenarios);
}

}  // namespace orchard::hub
