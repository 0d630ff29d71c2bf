/*
 * Changes the balances of an account and fills its box of presents. Gems and hearts grow through
 * Add, which limits them, and shrink through Spend, which throws before it touches the balance. A
 * gift first waits in the box; ReceivePresent credits it and stamps it as received. The map
 * givenOnce remembers, under prefixed keys, the one-time gifts and the occasions already served.
 */
#include "server/rules/wallet.h"

namespace orchard::server {
namespace {

constexpr int kLargestBalance = 9'999'999;
constexpr Time kHistoryLength = 14 * kDay;

void Spend(int& balance, int amount, const char* shortfall) {
  if (amount > balance) throw Refusal(Status::Conflict, shortfall);
  balance -= amount;
}

int PutInBox(const Player& player, const std::string& giftID) {
  Present present{.id = ++player.account.lastPresentID, .gift = giftID, .sentAt = player.now};
  player.presents.Put(present);
  return present.id;
}

}  // namespace

void Add(int& balance, int amount) {
  // The sum is made in 64 bits, since an int could overflow before the clamp. 9,999,990 plus 20
  // gives 9,999,999, and a sum below zero gives 0.
  balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, kLargestBalance));
}

void SpendGems(Account& account, int gems) { Spend(account.gems, gems, "short coin"); }
void SpendHearts(Account& account, int hearts) { Spend(account.hearts, hearts, "short point"); }

void Credit(Account& account, const Gift& gift) {
  account.fragments += gift.fragments;
  // With 2 fragments held and 2 given, the 4 make one gem and 1 stays; taking the remainder first
  // would lose the gem.
  Add(account.gems, gift.gems + account.fragments / kFragmentsPerGem);
  account.fragments %= kFragmentsPerGem;
  Add(account.hearts, gift.hearts);
  account.adBlock |= gift.adBlock;
  if (!gift.sideStory.empty()) account.ownedSideStories.insert(gift.sideStory);
}

int SendPresent(const Player& player, const std::string& giftID) {
  if (!Get(player.catalogue.presents, giftID).once) return PutInBox(player, giftID);
  // A new entry starts at 0, which stands for not given yet.
  int& given = player.account.givenOnce["gift/" + giftID];
  if (given == 0) given = PutInBox(player, giftID);
  return given;
}

int SendPresentOnce(const Player& player, const std::string& occasion, const std::string& giftID) {
  if (player.account.givenOnce.contains(occasion)) return 0;
  const int presentID = SendPresent(player, giftID);
  // Recorded after sending, so a throw in SendPresent leaves the occasion open.
  player.account.givenOnce[occasion] = presentID;
  return presentID;
}

const Gift* ReceivePresent(const Player& player, int presentID) {
  Account& account = player.account;
  if (presentID > account.lastPresentID) throw Refusal(Status::NotFound, "unknown present");
  std::optional<Present> present = player.presents.Find(presentID);
  if (!present || present->receivedAt != 0) return nullptr;
  const Gift& gift = Get(player.catalogue.presents, present->gift);
  Credit(account, gift);
  present->receivedAt = player.now;
  // The stamp is on a local copy; unless it is put back, the present could be credited again.
  player.presents.Put(*present);
  return &gift;
}

void ForgetOldPresents(const Player& player) { player.presents.ForgetReceivedUntil(player.now - kHistoryLength - 1); }

}  // namespace orchard::server
