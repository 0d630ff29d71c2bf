/*
 * Reads and changes one account straight through the game service's store, without a request. The
 * handle keeps the account's id rather than its state, so each call loads the account afresh
 * inside `Transact`. Most changes go through `Play`, which wraps the loaded account in a `Player`,
 * lets a callback or the game's own rules work on it, and then saves it. A chain of calls is a
 * series of separate `Transact` calls, not a single one.
 */
#include "server/account_editor.h"

#include "server/accounts/secrets.h"
#include "server/api/game_service.h"
#include "server/rules/events.h"
#include "server/rules/reading.h"
#include "server/rules/wallet.h"

namespace orchard::server {

AccountEditor::AccountEditor(GameService& service, const Account& account, std::string token)
    : id(account.id), token(std::move(token)), transferCode(account.transferCode), service_(&service) {}

Account AccountEditor::State() const {
  // The result is decoded from the stored record, which has no clear transfer code, so its
  // `transferCode` is empty; the handle's own member has the code.
  Account account;
  service_->Transact([&](AccountStore& accounts, Time) { account = accounts.WithID(id).value(); });
  return account;
}

std::vector<Present> AccountEditor::Presents() const {
  std::vector<Present> presents;
  service_->Transact(
      [&](AccountStore& accounts, Time) { presents = accounts.PresentsOf(accounts.WithID(id).value()).All(); });
  return presents;
}

AccountEditor& AccountEditor::EditPresents(const std::function<void(std::vector<Present>&)>& change) {
  return Play([&](const Player& player) {
    // The callback works on a copy, and what is left in it is written back by id. Erasing an
    // element therefore leaves its row alone, and changing an id from 3 to 9 keeps row 3 and adds
    // row 9.
    std::vector<Present> presents = player.presents.All();
    change(presents);
    for (const Present& present : presents) player.presents.Put(present);
  });
}

Progress AccountEditor::ProgressIn(const std::string& storyID) const {
  return server::ProgressIn(State(), *service_->catalogue.LocateStory(storyID).story);
}

AccountEditor& AccountEditor::Edit(const std::function<void(Account&)>& change) {
  return Play([&](const Player& player) { change(player.account); });
}

AccountEditor& AccountEditor::SetGems(int gems) {
  return Edit([&](Account& account) { account.gems = gems; });
}

AccountEditor& AccountEditor::SetHearts(int hearts) {
  return Edit([&](Account& account) { account.hearts = hearts; });
}

AccountEditor& AccountEditor::SetPoints(const std::string& storyID, int storyPoints, int missionPoints) {
  return Play([&](const Player& player) {
    // Indexing creates an empty progress for a story that has not been begun. The points are set,
    // not added, and the position in the story stays as it is.
    Progress& progress = player.account.progress[player.catalogue.LocateStory(storyID).story->id];
    progress.storyPoints = storyPoints;
    progress.missionPoints = missionPoints;
  });
}

AccountEditor& AccountEditor::SetPassword(const std::string& password) {
  return Edit([&](Account& account) { account.passwordHash = HashPassword(password); });
}

AccountEditor& AccountEditor::SetTransferCode(const std::string& code) {
  // `Play` does not hand out the store, whose salt the hash needs, so this loads and saves by
  // itself. Only the hash outlives `Save`. Hashes are unique among accounts, so a code that
  // another account holds makes `Save` throw, and the handle then keeps its old code.
  service_->Transact([&](AccountStore& accounts, Time) {
    Account account = accounts.WithID(id).value();
    account.transferCode = code;
    account.transferCodeHash = accounts.HashCode(code);
    accounts.Save(account);
  });
  transferCode = code;
  return *this;
}

AccountEditor& AccountEditor::GivePresent(const std::string& giftID) {
  return Play([&](const Player& player) { SendPresent(player, giftID); });
}

AccountEditor& AccountEditor::JoinEvent(const std::string& eventID) {
  return Play([&](const Player& player) {
    const Event& event = Get(player.catalogue.events, eventID);
    // Leaves only the callback; `Play` still saves the account, unchanged.
    if (HasJoined(player.account, event)) return;
    if (!server::JoinEvent(player, event)) throw std::runtime_error("too few gems to join " + eventID + " again");
  });
}

AccountEditor& AccountEditor::AdvanceTo(const std::string& scenarioID) { return PlayUpTo(scenarioID, false); }
AccountEditor& AccountEditor::FinishScenario(const std::string& scenarioID) { return PlayUpTo(scenarioID, true); }

AccountEditor& AccountEditor::AdvanceToEndings(const std::string& storyID) {
  const Stage* happy = service_->catalogue.LocateStory(storyID).story->FindStage(kHappyStage);
  if (!happy) throw std::runtime_error(storyID + " has no endings");
  return AdvanceTo(happy->scenarios.front().id);
}

AccountEditor& AccountEditor::FinishStory(const std::string& storyID) {
  const Story& story = *service_->catalogue.LocateStory(storyID).story;
  const Stage* happy = story.FindStage(kHappyStage);
  // A story without a happy stage ends with the last scenario of its last stage.
  return FinishScenario((happy ? *happy : story.stages.back()).scenarios.back().id);
}

AccountEditor& AccountEditor::FinishSideStory(const std::string& sideStoryID) {
  return Play([&](const Player& player) {
    const SideStory& story = Get(player.catalogue.sideStories, sideStoryID);
    player.account.ownedSideStories.insert(story.id);
    player.account.readSideStories.insert(story.id);
  });
}

AccountEditor& AccountEditor::FinishOpening() {
  return FinishSideStory("main_digest_01").FinishStory("prologue_story_1").FinishStory("main_story_common");
}

AccountEditor& AccountEditor::Play(const std::function<void(const Player&)>& play) {
  service_->Transact([&](AccountStore& accounts, Time now) {
    Account account = accounts.WithID(id).value();
    // The callback changes this local account through the `Player`, and the changes reach the
    // database only with the `Save` below, which a throw skips. Presents are written at once
    // instead. The box points to the local account, so nothing may keep the `Player` after the
    // callback.
    play({service_->catalogue, account, now, accounts.PresentsOf(account)});
    accounts.Save(account);
  });
  return *this;
}

AccountEditor& AccountEditor::PlayUpTo(const std::string& scenarioID, bool inclusive) {
  const Place goal = service_->catalogue.LocateScenario(scenarioID);
  if (goal.event) JoinEvent(goal.event->id);
  return Play([&](const Player& player) {
    Progress& progress = player.account.progress[goal.story->id];
    // Forgetting the position lets the path be replayed from its start, even when the account is
    // already past the goal. Points earned before are kept.
    progress.lastScenario.clear();
    progress.startedScenario.clear();
    for (const Scenario* step : goal.story->PathTo(*goal.scenario)) {
      // With a path of A, B and C and the goal C, A and B are finished and C comes next; when
      // inclusive, C is finished too.
      if (inclusive || step != goal.scenario) server::FinishScenario(player, {goal.event, goal.story, step}, 1, 0);
    }
  });
}

}  // namespace orchard::server
