// What gems buy. In these answers "point" is the gems that are left.
#include "server/api/handlers.h"
#include "server/rules/events.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

// Keeps the product in BuyPoints within an int: 9,999,999 gems at 100 points each make
// 999,999,900, below the 2,147,483,647 that 32 bits hold. Check this again before raising a rate
// or the limit.
constexpr int kMostGemsPerRefill = 9'999'999;

// A pointer to member selects which balance of a Progress is raised, so that BuyPoints serves both
// kinds of points.
struct PointKind {
  int Progress::* balance;
  int perGem;
  const char* addedKey;
  const char* currentKey;
};
constexpr PointKind kStoryPoints{&Progress::storyPoints, 10, "addStoryPoint", "currentStoryPoint"};
constexpr PointKind kMissionPoints{&Progress::missionPoints, 100, "addMissionPoint", "currentMissionPoint"};

int SpendPostedGems(Call& call, int most = kMostGemsPerRefill) {
  const int gems = call.Number("usePoint", 1, most);
  SpendGems(call.account, gems);
  return gems;
}

const Story& PostedStory(const Call& call) { return call.Named("storyID", call.catalogue.stories); }

const Story& PostedRoute(const Call& call) {
  const Event& event = call.Named("eventID", call.catalogue.events);
  const Story& route = call.Named("eventStoryID", event.routes);
  // PostedRoute runs as an argument of BuyPoints, so an event that has ended is refused before
  // gems are spent.
  if (RestTime(call, event) == 0) throw Refusal(Status::Conflict, "the event is not being played");
  return route;
}

Json BuyPoints(Call& call, const Story& story, const PointKind& kind) {
  // 3 gems buy 30 story points or 300 mission points.
  const int added = SpendPostedGems(call) * kind.perGem;
  int& balance = call.account.progress[story.id].*kind.balance;
  Add(balance, added);
  return {{"point", call.account.gems}, {kind.addedKey, added}, {kind.currentKey, balance}};
}

}  // namespace

Json AddStoryGauge(Call& call) {
  // One gem gives one ticket. The tickets are told in the answer, and this function writes no
  // count of them to the account.
  const int tickets = SpendPostedGems(call);
  return {{"point", call.account.gems}, {"addGauge", tickets}};
}

Json AddStamina(Call& call) {
  SpendPostedGems(call, 1);
  return {{"point", call.account.gems}};
}

Json AddStoryPoint(Call& call) { return BuyPoints(call, PostedStory(call), kStoryPoints); }
Json AddMissionPoint(Call& call) { return BuyPoints(call, PostedStory(call), kMissionPoints); }
Json AddEventStoryPoint(Call& call) { return BuyPoints(call, PostedRoute(call), kStoryPoints); }
Json AddEventMissionPoint(Call& call) { return BuyPoints(call, PostedRoute(call), kMissionPoints); }

}  // namespace orchard::server
