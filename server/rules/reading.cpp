/*
 * Moves an account through a story and works out what a finished scenario brings. FinishScenario
 * leads: MarkRead records the reading and finds newly unlocked entries, then GrantStageEnd adds
 * the presents if the position moves on. Two records are kept apart. The progress holds position,
 * points and last outcome and can be restarted, while readRoutes is only added to here and decides
 * what is cleared or unlocked.
 */
#include "server/rules/reading.h"

#include "server/rules/events.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

// The ids of the entries that a stage unlocks.
template <class Entry>
std::vector<std::string> UnlockedBy(const std::vector<Entry>& entries, const Story& story, const Stage& stage) {
  std::vector<std::string> ids;
  for (const Entry& entry : entries) {
    if (entry.unlock.story == story.id && entry.unlock.stage == stage.stage) ids.push_back(entry.id);
  }
  return ids;
}

// Compares the state before and after the insert, so only the scenario that completes its stage
// fills the outcome; rereading a cleared stage gives an empty one.
Outcome MarkRead(const Player& player, const Place& place, int route) {
  Account& account = player.account;
  const Story& story = *place.story;
  const Stage& stage = *story.FindStage(place.scenario->stage);
  const bool clearedBefore = HasCleared(account, stage);
  const bool endedBefore = HasReachedAnEnding(account, story);
  // With two routes, 2 is kept and 3 is stored as 1.
  account.readRoutes[place.scenario->id].insert(route <= std::ssize(place.scenario->routes) ? route : 1);
  if (clearedBefore || !HasCleared(account, stage)) return {};

  const std::vector<std::string> tips = UnlockedBy(player.catalogue.tips, story, stage);
  return {.stills = UnlockedBy(player.catalogue.stills, story, stage),
          .tip = tips.empty() ? "" : tips.front(),
          .firstEnding = stage.IsEnding() && !endedBefore};
}

void GrantStageEnd(const Player& player, const Place& place, Outcome& outcome) {
  const Stage& stage = *place.story->FindStage(place.scenario->stage);
  // Compares addresses, so the place must point at the scenario held by its story, not at a copy.
  if (place.scenario != &stage.scenarios.back()) return;
  if (!stage.present.empty()) outcome.clearPresent = SendPresentOnce(player, "stage/" + stage.id, stage.present);
  if (!stage.IsEnding()) return;
  if (place.event) {
    outcome.rewardPresents = GrantRewards(player, *place.event, *place.story, stage);
  } else {
    player.account.paidChecks.clear();  // every ending makes the stress check worth hearts again
  }
}

}  // namespace

// Gives a copy and adds no entry, which JoinEvent would take for a started route.
Progress ProgressIn(const Account& account, const Story& story) { return ValueOf(account.progress, story.id); }

std::vector<const Scenario*> NextScenarios(const Account& account, const Story& story) {
  return story.After(ProgressIn(account, story).lastScenario);
}

std::string CurrentScenario(const Progress& progress) {
  return progress.startedScenario.empty() ? progress.lastScenario : progress.startedScenario;
}

bool HasRead(const Account& account, const Scenario& scenario) { return account.readRoutes.contains(scenario.id); }

bool HasReadRoute(const Account& account, const Scenario& scenario, int route) {
  return ValueOf(account.readRoutes, scenario.id).contains(route);
}

// A stage without scenarios counts as cleared, as all_of is true for an empty range.
bool HasCleared(const Account& account, const Stage& stage) {
  return std::ranges::all_of(stage.scenarios, [&](const Scenario& scenario) { return HasRead(account, scenario); });
}

bool HasReachedAnEnding(const Account& account, const Story& story) {
  return std::ranges::any_of(story.stages,
                             [&](const Stage& stage) { return stage.IsEnding() && HasCleared(account, stage); });
}

// Goes by what was read, not by the position, so an unlock outlasts LeaveEvent and a restart.
bool IsUnlocked(const Player& player, const Unlock& unlock) {
  if (unlock.story.empty()) return true;
  const Place place = player.catalogue.LocateStory(unlock.story);
  return HasCleared(player.account, *place.story->FindStage(unlock.stage));
}

bool Owns(const Account& account, const SideStory& sideStory) {
  return sideStory.free || account.ownedSideStories.contains(sideStory.id);
}

void StartScenario(const Player& player, const Place& place) {
  if (std::ranges::count(NextScenarios(player.account, *place.story), place.scenario) == 0) return;
  player.account.progress[place.story->id].startedScenario = place.scenario->id;
}

Outcome FinishScenario(const Player& player, const Place& place, int route, int choice) {
  const Story& story = *place.story;
  const Scenario& scenario = *place.scenario;
  // Returns before the operator[] below can add an entry for a route whose event is not joined.
  if (place.event && !HasJoined(player.account, *place.event)) return {};
  Progress& progress = player.account.progress[story.id];
  // Must stand before MarkRead, which would find the stage cleared already and give an empty
  // outcome.
  if (progress.lastScenario == scenario.id) return progress.lastOutcome;

  const std::vector<const Scenario*> next = story.After(progress.lastScenario);
  // The first scenario opens a new round only when nothing follows the last one; the points then
  // begin at 0 again.
  const bool restarts = next.empty() && &scenario == &story.First();
  Outcome outcome = MarkRead(player, place, route);
  // A replay of an older scenario is marked as read but leaves points, presents and position
  // alone.
  if (!restarts && std::ranges::count(next, &scenario) == 0) return outcome;

  if (restarts) progress.storyPoints = 0;
  // Choice 2 takes choices[1]; 0 or a number past the last adds no points.
  if (choice > 0 && choice <= std::ssize(scenario.choices))
    Add(progress.storyPoints, scenario.choices[choice - 1].points);
  GrantStageEnd(player, place, outcome);
  if (story.character.starts_with("chara_")) player.account.lastStory = story.id;
  progress.lastScenario = scenario.id;
  progress.startedScenario.clear();
  // Stored once the presents are in it, so that a repeat returns their ids too.
  progress.lastOutcome = outcome;
  return outcome;
}

}  // namespace orchard::server
