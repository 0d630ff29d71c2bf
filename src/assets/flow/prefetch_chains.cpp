/*
 * Turns the name of a screen into the requests that must be answered before it loads. Prefetch
 * looks first among the chains that make decisions, then among plain lists of requests, and lets a
 * screen found in neither load at once. A chain ends in an Onward that the caller acts on, while
 * the answers stay in the shared state of QARVMainSystem, where later steps and the screens read
 * them. The event chains share CheckJoinedEvent and pass on unchanged whatever it returns other
 * than a plain load.
 */
#include "assets/flow/prefetch_chains.h"

#include <map>

#include "core/answer_queries.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"

namespace orchard {

using namespace QARVMainSystem;
using namespace steps;

namespace {

// The title is loaded whatever happens: a player whose account has moved needs its take-over panel.
Chain TopPrefetch() { co_return Onward::Load(IsPrologueDue() && co_await StartPrologue() ? "Main" : "Top"); }

Chain HomePrefetch() {
  co_return Onward::LoadIf(
      co_await Fetch({"user/status", "info/get", "banner/get", "user/present/get", "user/story/get"}, YESNO) &&
      co_await FetchHomeVoices(YESNO) && co_await RefreshEvent(YESNO));
}

Chain LoginBonusChain() {
  if (!co_await Fetch({"user/loginbonus/get"}, YESNO)) co_return Onward::Failed();
  CheckLoginBonusTime();
  // ClaimLoginBonus counts from the day in loginBonusGet, so the fetch above has to come first.
  // With no bonus due, nothing is claimed and the screen still loads.
  co_return Onward::LoadIf(!isLoginBonus || co_await ClaimLoginBonus(YESNO));
}

// AskAboutEvent is also false when no event is joined, so this fails then. EventChain therefore
// looks for a joined event before it comes here.
Chain CheckJoinedEvent() {
  if (!co_await AskAboutEvent("event/status", YESNO)) co_return Onward::Failed();
  co_return co_await UnlessEventIsOver();
}

Chain EventChain() {
  if (!co_await Fetch({"event/get"}, YESNO)) co_return Onward::Failed();
  if (!GetJoiningEvent()) co_return Onward::Load();
  co_return co_await CheckJoinedEvent();
}

Chain EventRoutePrefetch() {
  const Onward checked = co_await CheckJoinedEvent();
  if (checked.kind != Onward::Kind::kLoad) co_return checked;
  co_return Onward::LoadIf(co_await AskAboutEvent("event/end/get", YESNO));
}

// A route not yet begun starts with the common first scenario and leaves both flags false. Once
// begun, the number of next scenarios decides: 0 sets the clear flag, 1 starts that scenario, and
// 2 or more set the select flag.
Step StartNextOfEventRoute() {
  const bool begun = !GetEventCurrentScenarioID().IsAbsent();
  const auto next = GetEventNextScenarios();
  isEventEndRouteClear = begun && next.empty();
  isEventEndRouteSelect = begun && next.size() > 1;
  if (!begun) co_return co_await StartEventScenario(GetEventCurrentCommonFirstScenarioID(), YESNO);
  if (next.size() == 1) co_return co_await StartEventScenario(next.front().eventScenarioID, YESNO);
  // With nothing to start, an earlier scenario's answer must not pass for the current one.
  eventScenarioStart.reset();
  co_return true;
}

Chain EventMainPrefetch() {
  // Without a kept route there is nothing to continue, so the player is sent to choose one before
  // any request is made.
  if (prefs::GetString(keys::kEventRouteId).empty()) co_return Onward::Redirect("EventRoute");
  if (!co_await AskAboutEvent("event/end/get", YESNO)) co_return Onward::Failed();
  const Onward checked = co_await CheckJoinedEvent();
  if (checked.kind != Onward::Kind::kLoad) co_return checked;
  co_return Onward::LoadIf(co_await AskAboutEvent("event/reward/status", YESNO) && co_await StartNextOfEventRoute());
}

// Only the start of a scenario tells its title.
Routine<std::optional<MyData>> GatherMyData(std::string characterID) {
  // The record is filled as far as the answers reach: a character without a story keeps only its
  // charaID. Null is returned only when the request fails, which ends MyDataChain.
  MyData data{.charaID = characterID};
  const Story* story = FindBy(storyGet->stories, &Story::characterID, characterID);
  if (!story) co_return data;
  data.storyID = story->storyID;
  const ScenarioStatus* status = GetUserStatusScenarioStatus(data.storyID);
  if (!status) co_return data;
  data.affection = status->currentStoryPoint;
  data.trust = status->currentMissionPoint;
  if (status->currentScenarioID.empty()) co_return data;
  if (!co_await StartScenario(status->currentScenarioID, YESNO)) co_return std::nullopt;
  data.scenario = scenarioStart->title;
  data.stage = scenarioStart->stage;
  data.part = scenarioStart->story;
  co_return data;
}

Chain MyDataChain() {
  if (!co_await Fetch({"user/storystatus/get", "user/story/get", "character/get"}, YESNO)) co_return Onward::Failed();
  // The size of mydata sets how many characters are asked about, in the order of the answer. They
  // go one at a time because each start puts its answer into the same scenarioStart.
  for (size_t i = 0; i < mydata.size(); ++i) {
    const auto data = co_await GatherMyData(characterGet->characters.at(i).characterID);
    if (!data) co_return Onward::Failed();
    mydata.at(i) = data;
  }
  co_return Onward::Load();
}

const std::map<std::string, std::vector<std::string>> kPlainChains{
    {"Main", {"user/storystatus/get"}},
    {"MiniGame", {"randomgame/get"}},
    {"StressCheckTop", {"user/check/incentive"}},
    {"ImageAlbum", {"user/still/get"}},
    {"ScenarioAlbum",
     {"user/story/get", "user/storystatus/get", "user/sidestory/get", "user/mentaltips/get", "event/get"}},
    {"VoiceAlbum", {"user/albumvoice/get"}},
    {"Trade", {"shopitem/get"}},
    {"Tech", {"shopitem/get"}},
    {"Gacha", {"user/gacha/get"}},
};

// Looked up before kPlainChains, so a name in both tables would use the chain given here.
const std::map<std::string, Chain (*)()> kChains{
    {"MiniGameResult", [] { return WithCompanion("MiniGameAnimation", "MiniGameResult"); }},
    {"Top", TopPrefetch},
    {"MyPage", HomePrefetch},
    {"LoginBonus", LoginBonusChain},
    {"Event", EventChain},
    {"EventRoute", EventRoutePrefetch},
    {"EventMain", EventMainPrefetch},
    {"MyDate", MyDataChain},
    {"Story", [] { return PrefetchStory(YESNO); }},
};

}  // namespace

Chain Prefetch(std::string target) {
  if (kChains.contains(target)) co_return co_await kChains.at(target)();
  co_return Onward::LoadIf(!kPlainChains.contains(target) || co_await Fetch(kPlainChains.at(target), YESNO));
}

Chain PrefetchStory(Errors errors) {
  if (!GetCurrentScenarioStatus()) co_return Onward::Baseless();
  // A copy, because the pointer could go stale if an answer replaces the records during the fetch
  // below.
  const ScenarioStatus status = *GetCurrentScenarioStatus();
  if (status.nextScenarios.size() > 1) co_return Onward::Load("StorySelectEnd");

  std::string scenarioID;
  if (status.nextScenarios.empty()) {
    if (!co_await Fetch({"user/story/get"}, errors)) co_return Onward::Failed();
    const Story* story = FindBy(storyGet->stories, &Story::storyID, status.storyID);
    // The hub turns a baseless result into a redirect to "MyPage".
    if (!story) co_return Onward::Baseless();
    scenarioID = story->firstScenarioID;
  } else {
    scenarioID = status.nextScenarios.front().scenarioID;
  }
  if (!co_await StartScenario(scenarioID, errors)) co_return Onward::Failed();

  // ContinueStory sets the mark to 1 when it meets a scenario that requires points. A scenario
  // that requires points but has no mark still goes straight to "Story".
  const bool gated =
      scenarioStart->route1RequiredMissionPoint != 0 && prefs::GetInt(keys::Mission(scenarioStart->scenarioID)) == 1;
  co_return Onward::Load(gated ? "StoryMission" : "Story");
}

}  // namespace orchard
