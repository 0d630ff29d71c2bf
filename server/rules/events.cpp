/*
 * Decides who takes part in an event, for how long, and what it pays. An account holds at most one
 * joined event, its id in joinedEvent and its start in joinedAt, and the time limits are counted
 * from there. Leaving erases the progress of the routes, but playedEvents and givenOnce stay. So a
 * second round is charged rejoinGems and pays no reward twice.
 */
#include "server/rules/events.h"

#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

std::string OccasionOf(const Event& event, const Reward& reward) { return "reward/" + event.id + "/" + reward.id; }

// Joined two days ago with days at 7, this gives five days in seconds; once the seven are over it
// stays at 0.
Time TimeLeft(const Player& player, const Event& event, int days) {
  if (!HasJoined(player.account, event) || !event.running) return 0;
  return std::clamp<Time>(player.account.joinedAt + days * kDay - player.now, 0, days * kDay);
}

// A mere progress entry counts as started, so a look-up must not create one.
bool HasJustJoined(const Player& player, const Event& event) {
  const auto started = [&](const Story& route) { return player.account.progress.contains(route.id); };
  return RestTime(player, event) > 0 && std::ranges::none_of(event.routes, started);
}

}  // namespace

bool HasJoined(const Account& account, const Event& event) { return account.joinedEvent == event.id; }

Time RestTime(const Player& player, const Event& event) { return TimeLeft(player, event, event.playDays); }

bool JoinEvent(const Player& player, const Event& event) {
  Account& account = player.account;
  if (!event.running) throw Refusal(Status::Conflict, "the event is over");
  if (HasJustJoined(player, event)) return true;  // the answer was lost; the repeat is free
  const int price = account.playedEvents.contains(event.id) ? event.rejoinGems : 0;
  if (price > account.gems) return false;

  SpendGems(account, price);
  // Must come before the new id is set: it finds the old routes by joinedEvent, also when the same
  // event is joined again.
  LeaveEvent(player);
  account.joinedEvent = event.id;
  account.joinedAt = player.now;
  account.playedEvents.insert(event.id);
  return true;
}

void LeaveEvent(const Player& player) {
  if (const Event* event = Find(player.catalogue.events, player.account.joinedEvent)) {
    for (const Story& route : event->routes) player.account.progress.erase(route.id);
  }
  player.account.joinedEvent.clear();
}

bool HasEarned(const Account& account, const Event& event, const Reward& reward) {
  return account.givenOnce.contains(OccasionOf(event, reward));
}

Time RestTime(const Player& player, const Event& event, const Reward& reward) {
  // With withinDays 3 and playDays 7 the reward closes after three days; without a limit of its
  // own it lasts as long as the event.
  return TimeLeft(player, event, reward.withinDays > 0 ? std::min(reward.withinDays, event.playDays) : event.playDays);
}

std::vector<int> GrantRewards(const Player& player, const Event& event, const Story& route, const Stage& ending) {
  std::vector<int> presents;
  for (const Reward& reward : event.rewards) {
    if (reward.route != route.id || reward.ending != ending.EndType() || RestTime(player, event, reward) == 0) continue;
    // An id of 0 means that the reward was given before, so the list holds new presents only.
    if (const int present = SendPresentOnce(player, OccasionOf(event, reward), reward.present))
      presents.push_back(present);
  }
  return presents;
}

}  // namespace orchard::server
