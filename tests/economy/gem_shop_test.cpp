/*
 * Tests the gem shop from the rules for a single offer up to whole purchases driven through the
 * game's screens. A purchase runs from the store's sheet to a grant on the server, then to a
 * confirmation with the store and a log entry, while the gems wait in the present box. The tests
 * cut this chain with server faults, an unreachable store, a disk that refuses writes or a killed
 * process. Afterwards they compare the server's account, the store's unconfirmed purchases and the
 * screen, to show that what was paid arrives once.
 */
#include "economy/gem_shop/gem_shop.h"

#include "assets/flow/stopover.h"
#include "core/settings.h"
#include "core/store/offer.h"
#include "economy/economy_test.h"
#include "economy/gem_shop/offers.h"
#include "economy/gem_shop/purchase_manager.h"
#include "economy/gem_shop/store_iap.h"
#include "engine/storage/folders.h"
#include "support/small_disk.h"

namespace orchard {
namespace {

TEST(Offers, EndWithTheirLimitTheirHoursOrTheirClosingTime) {
  const DateTime now(2030, 5, 2, 12);
  // Hours count from the second argument of IsOnOffer, and the last moment still belongs to the
  // offer: 36 hours after 1 May 00:00 is exactly the noon of now, so the item stays, while 35
  // hours end at 11:00. A closing time equal to now also still counts as open. The limit of 1
  // without a count passes because of UncountedLimit::Open.
  const std::pair<QARVMainSystem::StoreItem, bool> cases[] = {
      {{.purchaseLimit = 2, .purchaseCount = 1}, true},
      {{.purchaseLimit = 2, .purchaseCount = 2}, false},
      {{.purchaseLimit = 0}, true},
      {{.purchaseLimit = 1}, true},
      {{.endHour = 36}, true},
      {{.endHour = 35}, false},
      {{.closeAt = "2030-05-02 12:00:00"}, true},
      {{.closeAt = "2030-05-02 11:59:59"}, false},
  };
  for (int i = 0; const auto& [item, offered] : cases) {
    EXPECT_EQ(IsOnOffer(item, DateTime(2030, 5, 1), now, UncountedLimit::Open), offered) << "case " << i;
    ++i;
  }
  // The product list, for the header's sale mark, counts a limit without a count as bought up.
  EXPECT_FALSE(WithinLimit({.purchaseLimit = 1}, UncountedLimit::BoughtUp));
  EXPECT_TRUE(WithinLimit({.purchaseLimit = 2, .purchaseCount = 1}, UncountedLimit::BoughtUp));
}

TEST(Offers, TitlesLoseOnlyTheirLastBrackets) {
  // The cut starts at the last opening bracket, not at the space before it, so the trailing space
  // stays and an earlier pair of brackets survives.
  EXPECT_EQ(ShopTitle("Gems (big) (Orchard Letters)"), "Gems (big) ");
  EXPECT_EQ(ShopTitle("Gems"), "Gems");
}

class GemShop : public EconomyTest {
 protected:
  // Returns as soon as the sheet is accepted, without waiting for an outcome. Callers follow it
  // with CloseDialog or a wait before they check anything.
  void Buy(const std::string& present) {
    game.Tap("GemShop/" + present + "/Buy");
    game.Tap("SystemSheet/Accept");
  }

  // Waiting for the button to go matters when the same message comes several times in a row: the
  // next call then cannot mistake the old dialog for the new one.
  void CloseDialog(const SystemLanguage& message) {
    game.UntilText(TextOf(message));
    game.Tap("Dialog/OK");
    game.UntilGone("Dialog/OK");
  }
};

TEST_F(GemShop, BoughtGemsWaitInThePresentBoxUntilReceived) {
  Start(0);
  game.Tap("Header/Shop");
  // The second tap must not begin a second purchase. The exact request list below, with one grant,
  // and the missing second sheet show that it did not.
  game.TapTwice("GemShop/gems_50/Buy");
  game.Tap("SystemSheet/Accept");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_FALSE(game.Sees("SystemSheet"));
  // ElementsAre fixes the order as well as the number: the grant comes first, then the log entry,
  // and then the product list and the presents are fetched afresh.
  EXPECT_THAT(server.RequestNames(),
              ElementsAre("user/present/add", "storeitem/log/add", "storeitem/get", "user/present/get"));
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0);
  const platform::AttributionEvent event = Local().attribution.events.back();
  EXPECT_EQ(std::tie(event.token, event.revenue, event.currency), std::tuple(settings.purchaseToken, 3.99, "USD"));
  // Buying leaves the balance at 0, because the gems exist only as a present so far. Receiving it
  // below moves the 50 into the balance.
  ExpectBalances(0, 0);

  game.Tap("GemShop/Close");
  EXPECT_TRUE(game.Sees("Presents/PresentBadge"));
  game.Tap("Presents");
  game.Tap("PresentBox/Receive");
  ExpectBalances(50, 0);
  EXPECT_FALSE(game.Sees("Presents/PresentBadge"));
}

TEST_F(GemShop, ALimitedSaleLeavesWithItsMarkOnceBought) {
  Start(0);
  OpenGemShop();
  EXPECT_TRUE(QARVMainSystem::isIAPSale);
  Buy("gems_starter");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  // The pack has reached its purchase limit, so its row goes, and the sale flag falls with it
  // because the mark depends on what can still be bought.
  EXPECT_FALSE(game.Sees("GemShop/gems_starter"));
  EXPECT_FALSE(QARVMainSystem::isIAPSale);
}

// The log entry's answer comes back garbled, or a gateway's page stands in for it: the gems wait in the present box,
// and the shop says so. A once-only pack whose entry waits is not offered again, and the hub logs it once.
TEST_F(GemShop, APurchaseWhoseLogIsNotAnsweredIsToldAsArrived) {
  Start(0);
  OpenGemShop();
  // Garble lets the server record the entry and spoils only its answer. The 502 injected further
  // down stands in place of the server's work, which is why the starter pack is still missing from
  // storePurchases then. The two faults thus cover an entry that was counted and one that was not.
  server.Inject("storeitem/log/add", Fault::Garble());
  Buy("gems_10");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0);
  EXPECT_EQ(Local().attribution.events.size(), 1);
  server.Inject("storeitem/log/add", Fault::Answer(502, "<html>502 Bad Gateway</html>"));
  Buy("gems_starter");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_FALSE(game.Sees("GemShop/gems_starter"));
  EXPECT_EQ(account->State().storePurchases.count("orchard.starter"), 0);
  EXPECT_EQ(account->Presents().size(), 2);

  game.Tap("GemShop/Close");
  // Two entries were sent during the purchases, and passing through the stop-over sends both
  // again, which makes the four counted below. The count is read only after the stop-over has
  // ended, as it could be too low before.
  Stopover::GoTo("MyPage");
  game.UntilScreen("Stopover");
  game.Until([] { return !screens::Loaded("Stopover"); }, "the end of the stop-over");
  // Each entry is sent again with its key, and counts once.
  EXPECT_EQ(Sent("storeitem/log/add"), 4);
  EXPECT_EQ(account->State().storePurchases.at("orchard.starter"), 1);
  EXPECT_EQ(account->State().storePurchases.at("orchard.gems10"), 1);
  OpenGemShop();
  EXPECT_FALSE(game.Sees("GemShop/gems_starter"));
}

TEST_F(GemShop, ACancelledOrRefusedPurchaseGrantsNothing) {
  Start(0);
  OpenGemShop();
  game.Tap("GemShop/gems_10/Buy");
  game.Tap("SystemSheet/Dismiss");
  // The same message covers both a dismissed sheet and a store that is out of reach. In neither
  // case may a request go to the server, since nothing was paid.
  CloseDialog(Etc().errorOrCanceled);
  Local().store.reachable = false;
  game.Tap("GemShop/gems_10/Buy");
  CloseDialog(Etc().errorOrCanceled);
  EXPECT_THAT(server.RequestNames(), IsEmpty());
  // A purchase that ends early has to give input back, or the player would be stuck in the shop.
  EXPECT_TRUE(game.CanTap("GemShop/Close"));
}

// A device that cannot save could not note what the store delivers, so the purchase does not begin, and the player
// learns why, whether the device is full or read-only.
TEST_F(GemShop, APurchaseOnADeviceThatCannotSaveSaysWhyAndNeverBegins) {
  const SmallDisk disk(folders::Preferences());
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  Start(0);
  OpenGemShop();
  // The causes run in this order on one disk. The second frees the space first, so that the
  // read-only state alone explains the message it brings.
  const std::pair<std::function<void()>, const char*> troubles[] = {
      {[&] { disk.Fill(); }, "The device has no space left"},
      {[&] {
         disk.Free();
         disk.SetReadOnly(true);
       },
       "The device’s storage is read-only"},
  };
  for (const auto& [cause, why] : troubles) {
    cause();
    game.Tap("GemShop/gems_10/Buy");
    const std::string told = game.DismissMessage();
    EXPECT_THAT(told, HasSubstr(why));
    EXPECT_THAT(told, HasSubstr("Nothing was bought and nothing was paid."));
    EXPECT_FALSE(game.Sees("SystemSheet"));
  }
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0);
  EXPECT_THAT(server.RequestNames(), testing::Not(testing::Contains("user/present/add")));

  // The space was already freed by the second cause, so lifting the read-only state is enough. The
  // purchase that follows shows that the two refusals left nothing behind that blocks a later one.
  disk.SetReadOnly(false);
  Buy("gems_10");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_EQ(Sent("user/present/add"), 1);
}

TEST_F(GemShop, APurchaseThatOutlivesItsScreenStaysWithTheStore) {
  Start(0);
  OpenGemShop();
  game.Tap("GemShop/gems_10/Buy");
  game.UntilVisible("SystemSheet");
  // The screen changes while the sheet is still open, so the payment is accepted when the shop
  // that began it is gone. The purchase then has to remain unconfirmed with the store, which keeps
  // it available for a later delivery.
  screens::Load("MyPage");
  game.Tap("SystemSheet/Accept");
  game.Tap("Presents");
  EXPECT_EQ(Local().store.UnconfirmedCount(), 1);
}

TEST_F(GemShop, TheHeadlineStaysForOpenersThatChooseNone) {
  Start(7);
  // The first panel is opened with a reason and destroyed at once. The second names none and still
  // shows the affection headline, so the choice outlives the panel.
  Destroy(OpenGemShop(GemShopType::Affection));
  OpenGemShop();
  EXPECT_EQ(game.TextOf("GemShop/Reason"), TextOf(Etc().buyGemsToEarnTheAffection));
  EXPECT_EQ(game.TextOf("GemShop/Held"), "Your gems: 7");
  game.Wait();
  EXPECT_FALSE(game.Sees("GemShop/Restore"));
}

TEST_F(GemShop, AGrantOutlastsAServerErrorAndAnUnreachableStore) {
  Start(0);
  server.Inject("user/present/add", Fault::Answer(500));
  OpenGemShop();
  Buy("gems_10");
  game.UntilVisible("Dialog/OK");
  // While the server has not accepted the grant, the purchase stays unconfirmed. Confirming it
  // earlier would leave the store with nothing to deliver again.
  EXPECT_EQ(Local().store.UnconfirmedCount(), 1);
  Local().store.reachable = false;
  // The dialog's button starts the next attempt, which now meets an unreachable store and shows
  // the connecting text. It finishes by itself once the store is back, without another purchase.
  game.Tap("Dialog/OK");
  EXPECT_TRUE(game.SeesText(TextOf(Etc().connecting)));
  Local().store.reachable = true;
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0);
  EXPECT_EQ(account->Presents().size(), 1);
}

TEST_F(GemShop, AnyNumberOfCutAnswersToTheGrantGiveOnePresent) {
  Start(0);
  // DropAfter loses the answer after the server has acted, so the first of the six requests
  // already creates the present. The other five must be recognised as repeats: 5 cut answers and 1
  // that arrives, but one present.
  server.Inject("user/present/add", Fault::DropAfter(), 5);
  OpenGemShop();
  Buy("gems_10");
  for (int cut = 0; cut < 5; ++cut) CloseDialog(Etc().networkConnectionIsRequiredForGameProgress);
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  EXPECT_EQ(server.Requests("user/present/add").size(), 6);
  EXPECT_EQ(account->Presents().size(), 1);
}

// The gems have arrived, but nothing is reported or refreshed without the log entry's answer.
TEST_F(GemShop, RestoreGrantsWhatTheAccountLacksAndNothingTwice) {
  // The store has to be set before Start for the shop to offer Restore; with the default setting
  // the button is absent.
  settings.store = "apple";
  Start(0);
  OpenGemShop();
  game.Tap("GemShop/Restore");
  CloseDialog(Etc().restoreNone);

  Buy("adblock");
  CloseDialog(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox);
  server.ClearRequests();
  // Wipes the server's record behind the device's back. The first Restore still goes by what the
  // device holds and grants nothing; by the second the device no longer counts the product as
  // bought, so one grant follows. With the present from the purchase itself, that makes two.
  account->Edit([](server::Account& state) { state.storePurchases = state.givenOnce = {}; });
  game.Tap("GemShop/Restore");
  CloseDialog(Etc().restoreSuccess);
  EXPECT_EQ(Sent("user/present/add"), 0) << "the device still knew it as bought";

  game.TapTwice("GemShop/Restore");
  CloseDialog(Etc().restoreSuccess);
  EXPECT_EQ(Sent("user/present/add"), 1);
  EXPECT_EQ(account->Presents().size(), 2);
}

TEST_F(GemShop, TheSecondListenerFillsTestRowsWithTheStoresPrices) {
  Start(0);
  QARVMainSystem::purchaseStore->Initialize();
  // Initialize finishes later and announces it through this flag, so the rows may be read only
  // after the wait.
  game.Until([] { return QARVMainSystem::isIAPInitialize; });
  EXPECT_EQ(PurchaseManager::purchaseItems.at(2).price, "$3.99");
  EXPECT_EQ(PurchaseManager::purchaseItems.at(4).icon, "icon_replenish5");

  StoreIAP& listener = StoreIAP::Instance();
  // A product the store does not know ends in a dialog instead of a sheet. It is closed before the
  // known product is tried on the same listener.
  listener.Start(listener.Purchase("unknown"));
  game.UntilText("Something went wrong.");
  game.Tap("Dialog/OK");
  listener.Start(listener.Purchase("orchard.gems10"));
  game.Tap("SystemSheet/Accept");
  game.Until([] { return PurchaseManager::isProcessPurchase; });
}

// One point at which a purchase is cut off. The cut comes either from the commands themselves or
// from a fault on one request that lasts until the process is killed.
struct Interruption {
  const char* name;
  // From the store's sheet up to the kill.
  const char* commands;
  // What arrives for a purchase of ten.
  int gems;
  // Null means that no server fault is needed. The default fault drops the request before the
  // server sees it.
  const char* request = nullptr;
  Fault fault = Fault::DropBefore();
};

// The suite takes its test names from this output, so names must be unique and made of letters,
// digits or underscores.
void PrintTo(const Interruption& step, std::ostream* out) { *out << step.name; }

constexpr const char* kPay = "tap SystemSheet/Accept\n";

// Commands must end with a newline, because the wait and the kill are appended directly. In
// BeforeConfirming the sheet must be visible before the store goes offline, since a purchase begun
// with an unreachable store ends at once.
const Interruption kInterruptions[] = {
    {"BeforePaying", "until visible SystemSheet\n", 0},
    {"GrantNotSent", kPay, 10, "user/present/add"},
    {"GrantRefused", kPay, 10, "user/present/add", Fault::Answer(500)},
    // The grant after the restart carries the purchase's request key, and the server answers it without acting.
    {"GrantAnswerLost", kPay, 10, "user/present/add", Fault::DropAfter()},
    {"BeforeConfirming", "until visible SystemSheet\nstore offline\ntap SystemSheet/Accept\n", 10},
    {"LogNotSent", kPay, 10, "storeitem/log/add"},
    {"LogAnswerLost", kPay, 10, "storeitem/log/add", Fault::DropAfter()},
    {"AtTheLastDialog", "tap SystemSheet/Accept\nuntil visible Dialog/OK\n", 10},
};

class InterruptedPurchase : public GemShop, public testing::WithParamInterface<Interruption> {};

// An earlier run of this device is killed in the middle of a purchase.
TEST_P(InterruptedPurchase, ArrivesAfterARestart) {
  const Interruption& step = GetParam();
  account = PrepareReturningPlayer(server);
  // The fault holds for every attempt. With a single one, a retry during the 30 of waiting could
  // finish the purchase before the kill.
  if (step.request) server.Inject(step.request, step.fault, server::kAlways);
  const std::string toTheSheet = "home\ntap Header/Shop\ntap GemShop/gems_10/Buy\n";
  const DriveResult earlier = Drive(home.Path(), toTheSheet + step.commands + "wait 30\nkill\n");
  ASSERT_TRUE(earlier.WasKilled()) << earlier.output;
  // Proves that the run really reached the faulty request; otherwise the case would pass without
  // having interrupted anything there.
  ASSERT_TRUE(!step.request || Sent(step.request) > 0);
  server.ClearFaults();

  game.Launch();
  GoHome(game);
  game.Tap("Presents");
  // The button is disabled when no present waits, as in BeforePaying, where nothing was paid and
  // the balance stays 0.
  if (Enabled("PresentBox/ReceiveAll")) game.Tap("PresentBox/ReceiveAll");
  ExpectBalances(step.gems, 0);
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Killed, InterruptedPurchase, testing::ValuesIn(kInterruptions),
                         testing::PrintToStringParamName());

// The store is told that the starter pack is done, its log entry never reaches the server, and the game is killed. The
// next start logs it with its key, so the once-only pack is not offered again, and it arrives once.
TEST_F(GemShop, AStarterPackWhoseLogAKillCutOffIsLoggedAtTheNextStartAndNotOfferedAgain) {
  account = PrepareReturningPlayer(server);
  server.Inject("storeitem/log/add", Fault::DropBefore(), server::kAlways);
  const DriveResult earlier = Drive(home.Path(),
                                    "home\ntap Header/Shop\ntap GemShop/gems_starter/Buy\ntap SystemSheet/Accept\n"
                                    "until visible Dialog/OK\nwait 30\nkill\n");
  ASSERT_TRUE(earlier.WasKilled()) << earlier.output;
  ASSERT_GT(Sent("storeitem/log/add"), 0);
  EXPECT_EQ(Local().store.UnconfirmedCount(), 0) << "the store was told";
  EXPECT_EQ(account->State().storePurchases.count("orchard.starter"), 0);
  server.ClearFaults();
  // Clearing the earlier run's attempts lets the count below stand for the restart alone.
  server.ClearRequests();

  game.Launch();
  GoHome(game);
  const auto logs = server.Requests("storeitem/log/add");
  ASSERT_EQ(logs.size(), 1);
  EXPECT_EQ(logs.front().requestKey.substr(0, 4), "log-");
  EXPECT_EQ(account->State().storePurchases.at("orchard.starter"), 1);
  OpenGemShop();
  EXPECT_FALSE(game.Sees("GemShop/gems_starter"));
  const auto presents = account->Presents();
  // Counts by gift, so that other presents the player may hold do not disturb the result.
  EXPECT_EQ(std::ranges::count(presents, std::string("gems_starter"), &server::Present::gift), 1);
}

}  // namespace
}  // namespace orchard
