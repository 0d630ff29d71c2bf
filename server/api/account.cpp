// Registration, take-over, and the player's own data.
#include "server/accounts/account_store.h"
#include "server/api/records.h"
#include "server/rules/reading.h"
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

constexpr std::size_t kLongestName = 12;
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestPassword = 12;
// Counted from the last take-over; RefuseEarlyTransfer turns what is left of it into whole hours.
constexpr Time kTransferPause = kDay;

// Shared by Register and TransferDo, which must put the account, with its id and its current
// transfer code, into the call first.
Json HandOverToDevice(Call& call) {
  call.account.platform = call.Field("platform");
  return {{"userID", call.account.id},
          {"userToken", call.accounts.IssueToken(call.account)},
          {"transferCode", call.account.transferCode}};
}

void RefuseEarlyTransfer(const Account& account, Time now) {
  // Zero in `transferredAt` stands for never taken over and passes. Otherwise, 20 hours after a
  // take-over 4 hours are left and the refusal says 4; with 3 hours and a second left, rounding up
  // says 4 as well, so that nobody is told to come back too soon.
  const Time wait = account.transferredAt + kTransferPause - now;
  if (account.transferredAt == 0 || wait <= 0) return;
  throw Refusal(Status::Conflict, "taken over too recently", static_cast<int>((wait + kHour - 1) / kHour));
}

Json CurrentRecord(const Account& account, const Story& story) {
  const Progress progress = ProgressIn(account, story);
  // An empty list also sets the status below to 0; with at least one scenario to go on to it is 1.
  const std::vector<const Scenario*> next = NextScenarios(account, story);
  return {{"storyID", story.id},
          {"currentMissionPoint", progress.missionPoints},
          {"currentStoryPoint", progress.storyPoints},
          {"currentScenarioID", CurrentScenario(progress)},
          {"nextScenarioIDs", ListOf(next, [](const Scenario* scenario) { return scenario->id; })},
          {"status", next.empty() ? 0 : 1}};
}

}  // namespace

Json Register(Call& call) {
  call.Field("deviceID");  // required, but not kept: it must never lead to an account
  // The account has to be in the call before the loop, since the welcome presents are sent through
  // that call.
  call.account = call.accounts.Create(call.now, call.secrets.newCode);
  for (const Gift& gift : call.catalogue.presents) {
    if (gift.welcome) SendPresent(call, gift.id);
  }
  return HandOverToDevice(call);
}

Json TransferPasswordSave(Call& call) {
  // Read only to enforce the length, 8 to 12 units; the hash that is stored was made from the same
  // field before the transaction.
  call.Field("password", kShortestPassword, kLongestPassword);
  call.account.passwordHash = call.secrets.passwordHash;
  return Accepted();
}

Json TransferDo(Call& call) {
  call.Field("transferCode");
  call.Field("password");
  // An empty `matchedPassword` is refused on its own below, because it would equal the empty hash
  // of an account without a password.
  const std::string& hash = call.secrets.transferCodeHash;
  const std::optional<Account> account = call.accounts.WithTransferCodeHash(hash);
  // The password was checked before this transaction, against the hash that the account must still hold.
  if (!account || call.secrets.matchedPassword.empty() || account->passwordHash != call.secrets.matchedPassword) {
    throw WrongCodeOrPassword();
  }
  // With the previous code the last answer was lost, and refusing the repeat would lose the account.
  if (hash != account->previousTransferCodeHash) RefuseEarlyTransfer(*account, call.now);
  call.account = *account;
  // The code just used becomes the previous one. If code A led to new code B and the answer was
  // lost, sending A again skips the pause and gives code C, while A stays the previous code. Using
  // C then has to wait out a day from that repeat.
  call.account.previousTransferCodeHash = hash;
  call.account.transferCode = call.secrets.newCode.code;
  call.account.transferCodeHash = call.secrets.newCode.hash;
  call.account.transferredAt = call.now;
  return HandOverToDevice(call);
}

Json NameSave(Call& call) {
  Account& account = call.account;
  account.firstName = call.Field("firstName", 1, kLongestName);
  account.lastName = call.Field("lastName", 1, kLongestName);
  return {{"userID", account.id}, {"firstName", account.firstName}, {"lastName", account.lastName}};
}

Json BirthdaySave(Call& call) {
  const std::string birthday = call.Field("birthday");
  // Midnight is added because ParseTime is given a full date and time; the date itself is stored
  // without it.
  if (!ParseTime(birthday + " 00:00:00")) throw Malformed("birthday");
  // The first birthday stays: a later one is checked and accepted, but changes nothing.
  if (call.account.birthday.empty()) call.account.birthday = birthday;
  return Accepted();
}

// The wire has its own names for the currencies: "point" carries hearts and "coin" carries gems.
Json UserStatus(Call& call) {
  const Account& account = call.account;
  const auto describe = [&](const Story& story) {
    return Merged(ProgressRecord(call, story, kMainKeys),
                  {{"currentScenarioID", TextOrNull(CurrentScenario(ProgressIn(account, story)))}});
  };
  return {{"userID", account.id},
          {"userCreatedAt", FormatTime(account.createdAt)},
          {"firstName", account.firstName},
          {"lastName", account.lastName},
          {"birthday", TextOrNull(account.birthday)},
          {"platform", account.platform},
          {"point", account.hearts},
          {"coin", account.gems},
          {"coinFragments", account.fragments},
          {"scenarioStatus", ListOf(call.catalogue.stories, describe)}};
}

Json StatusCurrentGet(Call& call) {
  Json answer = Json::object();
  // The loop runs to the end, so of several events with progress the last one listed fills
  // "eventStatus". A key whose story is not found is left out of the answer.
  for (const auto& [event, story, scenario] : call.catalogue.AllStories()) {
    if (story->id == call.account.lastStory) answer["mainStatus"] = CurrentRecord(call.account, *story);
    if (event && call.account.progress.contains(story->id)) answer["eventStatus"] = CurrentRecord(call.account, *story);
  }
  return answer;
}

Json AdBlockCheck(Call& call) { return {{"adBlock", call.account.adBlock}}; }

}  // namespace orchard::server
