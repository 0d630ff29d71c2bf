// The present box and the login bonus.
#include <climits>

#include "server/api/records.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

Json CalendarRecord(const Call& call, const std::vector<std::string>& days) {
  int day = 0;
  return ListOf(days, [&](const std::string& giftID) {
    const Gift& gift = Get(call.catalogue.presents, giftID);
    return Merged(GiftRecord(call, gift), {{"day", ++day}, {"presentID", gift.id}, {"itemCount", gift.Amount()}});
  });
}

const std::string& BonusOfDay(const Catalogue& catalogue, int day) {
  const std::size_t index = day - 1;
  if (index < catalogue.loginDays.size()) return catalogue.loginDays[index];
  return catalogue.loginLoop[(index - catalogue.loginDays.size()) % catalogue.loginLoop.size()];
}

// The device asks after its own midnight, which may fall anywhere within the server's day. It is believed, unless it
// asks again at once or has lost its date in a take-over.
bool IsBonusDue(const Account& account, Time now) {
  constexpr Time kShortestNight = Time{10} * 60;
  const Time last = account.loginPresent.sentAt;
  if (account.loginDay == 0 || now / kDay > last / kDay) return true;
  return account.transferredAt < last && now - last >= kShortestNight;
}

}  // namespace

Json PresentAdd(Call& call) {
  const std::string giftID = call.Field("presentID");
  const Present present{.id = SendPresent(call, giftID), .gift = giftID, .sentAt = call.now};
  return Merged(SentPresentRecord(call, present), {{"presentID", std::to_string(present.id)}});
}

Json PresentGet(Call& call) {
  ForgetOldPresents(call);
  const auto describe = [&](const Present& present) -> Json {
    const Gift* gift = Find(call.catalogue.presents, present.gift);
    if (!gift) return {};  // it has left the catalogue, and must not lock the box
    const bool waits = present.receivedAt == 0;
    return Merged(GiftRecord(call, *gift), {{"presentID", std::to_string(present.id)},
                                            {"presentDate", FormatTime(present.sentAt)},
                                            {"status", waits ? 1 : 0},
                                            {"receivedDate", waits ? Json() : Json(FormatTime(present.receivedAt))}});
  };
  return {{"presents", ListOf(call.presents.All(), describe)}};
}

Json PresentUse(Call& call) {
  Json items = Json::array();
  if (const Gift* gift = ReceivePresent(call, call.Number("presentID", 1, INT_MAX)))
    items.push_back(ItemRecord(call, *gift));
  return {{"items", items}};
}

Json LoginBonusGet(Call& call) {
  return {{"currentDay", call.account.loginDay},
          {"loginBonus", CalendarRecord(call, call.catalogue.loginDays)},
          {"loginLoop", CalendarRecord(call, call.catalogue.loginLoop)}};
}

// A request that is not due gets the last present again, which credits only once.
Json LoginBonusAdd(Call& call) {
  Account& account = call.account;
  const bool nextDayAsked = call.Number("day", 1, INT_MAX) > account.loginDay;
  if (nextDayAsked && IsBonusDue(account, call.now)) {
    const std::string& giftID = BonusOfDay(call.catalogue, ++account.loginDay);
    account.loginPresent = {.id = SendPresent(call, giftID), .gift = giftID, .sentAt = call.now};
  }
  return Merged(SentPresentRecord(call, account.loginPresent), {{"currentDay", account.loginDay}});
}

}  // namespace orchard::server
