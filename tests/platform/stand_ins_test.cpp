#include "platform/local/stand_ins.h"

#include "platform/local/sheet.h"
#include "support/scene_test.h"

namespace orchard::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the store tells, as the game's listener would hear it.
struct HeardStore : StoreListener {
  // One list for all callbacks, so that a test also checks the order between them.
  std::vector<std::string> heard;

  void OnInitialized() override { heard.emplace_back("ready"); }
  void OnInitializeFailed() override { heard.emplace_back("not ready"); }
  void ProcessPurchase(const Product& product) override {
    heard.push_back("delivered " + product.definition.id);
    delivered.push_back(product);
  }
  // The reason is written as its enumerator's number: a purchase made to fail with
  // `kPaymentDeclined` reads "failed orchard.gems10 2".
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override {
    heard.push_back("failed " + product.definition.id + " " + std::to_string(static_cast<int>(reason)));
  }

  // Whole products are kept because `Confirm` takes one and the tests compare transaction ids.
  std::vector<Product> delivered;
};

// The player answers every sheet as `accept` says; the kinds shown are kept.
class StandIns : public SceneTest {
 protected:
  StandIns() {
    sheetPresenter = [this](Sheet sheet) {
      shown.push_back(sheet.kind);
      sheet.finished(accept);
    };
  }
  // The presenter is global and holds this fixture's address, so it must be cleared before the
  // fixture is gone.
  ~StandIns() override { sheetPresenter = nullptr; }

  void Open(LocalStore& store, HeardStore& listener) {
    store.Initialize({{"orchard.gems10"}, {"orchard.adblock", ProductType::kNonConsumable}}, "en", listener);
    game.Wait(2);
  }

  // Read when the sheet is presented, not when the request is made.
  bool accept = true;
  std::vector<Sheet::Kind> shown;
};

// Three stores stand for three starts. The second hears the purchase again without a `Buy`, under
// the same transaction id; once it confirms, the third hears "ready" alone.
TEST_F(StandIns, TheStoreDeliversAPurchaseAtEveryStartUntilItIsConfirmed) {
  HeardStore first;
  LocalStore store;
  store.Initialize({}, "en", first);
  game.Wait(2);
  EXPECT_THAT(first.heard, ElementsAre("not ready")) << "an empty catalogue must not leave the shop empty for good";

  // The same store is initialised again after its failure, this time with products.
  Open(store, first);
  store.Buy("orchard.gems10", "player");
  game.Wait(2);
  ASSERT_EQ(first.delivered.size(), 1);
  EXPECT_EQ(first.delivered[0].receipt, "receipt-" + first.delivered[0].transactionID);
  EXPECT_THAT(shown, ElementsAre(Sheet::Kind::kPurchase));

  HeardStore second;
  LocalStore restarted;
  Open(restarted, second);
  EXPECT_THAT(second.heard, ElementsAre("ready", "delivered orchard.gems10"));
  EXPECT_EQ(second.delivered.at(0).transactionID, first.delivered[0].transactionID);
  restarted.Confirm(second.delivered[0]);

  HeardStore third;
  LocalStore again;
  Open(again, third);
  EXPECT_THAT(third.heard, ElementsAre("ready"));
  EXPECT_EQ(again.UnconfirmedCount(), 0);
}

// The numbers in the expected list tell the refusals apart: 0 for an unknown product, 2 for the
// failure that was set, 1 for a cancelled sheet, 3 for a lasting product already owned. The first
// two are refused before a sheet is raised, hence the empty `shown` halfway.
TEST_F(StandIns, TheStoreRefusesWithoutASheetAndALastingProductIsOwnedOnce) {
  HeardStore listener;
  LocalStore store;
  store.reachable = false;
  store.Initialize({{"orchard.gems10"}}, "en", listener);
  game.Wait(2);
  store.reachable = true;
  Open(store, listener);

  store.Buy("orchard.unknown", "player");
  store.failPurchases = PurchaseFailure::kPaymentDeclined;
  store.Buy("orchard.gems10", "player");
  game.Wait(2);
  EXPECT_THAT(shown, IsEmpty());
  // Without the reset the next purchase would again fail before reaching its sheet.
  store.failPurchases.reset();
  accept = false;
  store.Buy("orchard.gems10", "player");
  game.Wait(2);
  accept = true;
  store.Buy("orchard.adblock", "player");
  game.Wait(2);
  // Confirming does not end ownership: the next `Buy` fails, while `Restore` delivers the product
  // once more and leaves nothing unconfirmed.
  store.Confirm(listener.delivered.at(0));
  store.Buy("orchard.adblock", "player");
  bool restored = false;
  store.Restore([&] { restored = true; });
  game.Wait(2);

  EXPECT_THAT(listener.heard, ElementsAre("not ready", "ready", "failed orchard.unknown 0", "failed orchard.gems10 2",
                                          "failed orchard.gems10 1", "delivered orchard.adblock",
                                          "failed orchard.adblock 3", "delivered orchard.adblock"));
  EXPECT_TRUE(restored);
  EXPECT_EQ(store.UnconfirmedCount(), 0);
}

TEST_F(StandIns, EachSheetCanBeCompletedOrCancelledAndMadeToFail) {
  LocalSocialNetwork& social = Local().social;
  std::vector<std::string> told;
  for (const bool agrees : {false, true}) {
    accept = agrees;
    social.SignIn([&](bool signedIn) { told.push_back(signedIn ? "signed in" : "not signed in"); });
    game.Wait(2);
  }
  const SharedPost post{"A letter", {"#orchard"}, "file:///tmp/shot.png?1"};
  const auto compose = [&] {
    social.Compose(post, [&](ShareOutcome outcome) { told.push_back("post " + std::to_string(int(outcome))); });
    game.Wait(2);
  };
  compose();
  social.failPosts = true;
  compose();
  // `failPosts` is still set here, yet the outcome is 1 and not 2: cancelling comes before the
  // failure.
  accept = false;
  compose();
  for (const bool agrees : {false, true}) {
    accept = agrees;
    Local().shareSheet.Share(post);
    game.Wait(2);
  }
  accept = false;  // agreeing would start the desktop's browser
  // The address is expected in `opened` although the sheet is declined.
  Local().urls.Open("https://example.org/a%20b?x=1");
  game.Wait(2);

  EXPECT_THAT(told, ElementsAre("not signed in", "signed in", "post 0", "post 2", "post 1"));
  EXPECT_EQ(social.posts.size(), 1);
  EXPECT_EQ(Local().shareSheet.shared.size(), 1);
  EXPECT_THAT(Local().urls.opened, ElementsAre("https://example.org/a%20b?x=1"));
  using enum Sheet::Kind;
  EXPECT_THAT(shown, ElementsAre(kSignIn, kSignIn, kCompose, kCompose, kCompose, kShare, kShare, kLink));
}

TEST_F(StandIns, AnAdvertRewardsOnlyWhenWatchedToTheEnd) {
  LocalAdverts& adverts = Local().adverts;
  std::vector<AdvertNotice> rewarded;
  std::vector<AdvertNotice> interstitial;
  Component& listener = screen.Add<Component>();
  adverts.rewardedNotice.Connect(listener, [&](AdvertNotice notice) { rewarded.push_back(notice); });
  adverts.interstitialNotice.Connect(listener, [&](AdvertNotice notice) { interstitial.push_back(notice); });
  // Asked before `Initialize`, so the first notice is `kShowFailed` with no `kOpened`.
  adverts.ShowRewarded(std::nullopt);
  game.Wait(2);
  EXPECT_FALSE(adverts.RewardedAvailable()) << "not started";

  adverts.Initialize("key", "player");
  // Watching gives opened, rewarded, closed; breaking off gives opened, closed.
  for (const bool watches : {true, false}) {
    accept = watches;
    adverts.ShowRewarded("Fragment");
    game.Wait(2);
  }
  // A failed showing raises no `kOpened` and adds no placement, which is why two are expected
  // after three requests.
  adverts.failShowing = true;
  adverts.ShowRewarded("Fragment");
  game.Wait(2);
  adverts.failShowing = false;
  // Nothing is loaded yet, so this one fails. The load then serves a single showing, and the
  // advert is no longer ready at the end.
  adverts.ShowInterstitial();
  adverts.LoadInterstitial();
  game.Wait(2);
  ASSERT_TRUE(adverts.InterstitialReady());
  adverts.ShowInterstitial();
  game.Wait(2);

  using enum AdvertNotice;
  EXPECT_THAT(rewarded, ElementsAre(kShowFailed, kOpened, kRewarded, kClosed, kOpened, kClosed, kShowFailed));
  EXPECT_THAT(interstitial, ElementsAre(kShowFailed, kOpened, kClosed));
  EXPECT_THAT(adverts.placementsShown, ElementsAre("Fragment", "Fragment"));
  EXPECT_FALSE(adverts.InterstitialReady());
}

}  // namespace
}  // namespace orchard::platform
