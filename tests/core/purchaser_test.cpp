/*
 * Runs the purchaser against a local store, from listing products through buying, confirming and
 * restoring to the terms of a sale. A list of products starts the store's setup, which needs a few
 * game steps before anything can be bought. Buying reports a refusal at once by its return value;
 * what happens after that arrives through callbacks, which the fixture gathers in order in one
 * list. A delivered purchase stays pending until it is confirmed.
 */
#include "core/store/purchaser.h"

#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/store/product_list.h"
#include "engine/base/clock.h"
#include "engine/storage/record.h"
#include "platform/local/stand_ins.h"
#include "support/scene_test.h"
#include "ui/system_sheet/system_sheet.h"

namespace orchard {
namespace {

using enum Purchaser::BuyFailureReason;
using testing::ElementsAre;

class StoreListener : public SceneTest {
 protected:
  // Purchases ask through the game's own sheet, whose buttons the tests can tap.
  StoreListener() { platform::sheetPresenter = PresentSystemSheet; }

  static void List(const std::string& items) {
    QARVMainSystem::SetUpProductList(*ReadRecord<QARVMainSystem::StoreItemGet>(R"({"storeItems":[)" + items + "]}"));
  }
  void OpenStore() {
    // The store does not know "gone", so it is listed by the game and yet cannot be bought.
    List(
        R"({"storeItemID":"orchard.gems10"}, {"storeItemID":"orchard.adblock","isNonConsumable":true}, {"storeItemID":"gone"})");
    game.Wait(2);
  }
  Purchaser::BuyFailureReason Buy(const std::string& id, const std::optional<std::string>& payload = "player") {
    return purchaser.BuyProductID(id, payload, Success(), [this](const auto&, auto) { outcomes.push_back("failed"); });
  }
  // A success without a product is recorded as "nothing"; a restore that finds no purchase ends
  // this way.
  Purchaser::SuccessEvent Success() {
    return
        [this](const platform::Product* product) { outcomes.push_back(product ? product->definition.id : "nothing"); };
  }

  Purchaser& purchaser = Purchaser::Instance();
  platform::LocalStore& store = platform::Local().store;
  std::vector<std::string> outcomes;
};

TEST_F(StoreListener, RefusalsStartNothing) {
  QARVMainSystem::InitIAP();
  // The same purchase is refused for different reasons before and after the wait: first the setup
  // is still running, then it has failed for want of products.
  EXPECT_EQ(Buy("orchard.gems10"), Initializing);
  game.Wait(2);
  EXPECT_EQ(Buy("orchard.gems10"), NotInitialization) << "an empty catalogue must fail";
  OpenStore();
  EXPECT_EQ(Buy("gone"), UnknownItem);
  // The gems need a payload that says who buys; the lasting ad block further down is bought
  // without one.
  EXPECT_EQ(Buy("orchard.gems10", std::nullopt), NotReceiveMessage);
  EXPECT_EQ(purchaser.RestorePurchases(Success()), NotSupported);
  store.reachable = false;
  EXPECT_EQ(Buy("orchard.gems10"), NetworkUnavailable);
  game.Wait(2);
  EXPECT_FALSE(game.Sees("SystemSheet"));
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(StoreListener, APurchaseIsDeliveredAgainUntilItIsConfirmed) {
  OpenStore();
  // The sheet has to take taps even while the game's input is off.
  SetInputEnabled(false);
  for (const char* button : {"Dismiss", "Accept"}) {
    ASSERT_EQ(Buy("orchard.gems10"), None);
    game.Tap(button);
  }
  EXPECT_THAT(outcomes, ElementsAre("failed", "orchard.gems10"));

  // Plays a restart. The fixture's reference belongs to the destroyed purchaser, so a new one is
  // fetched below, and the unconfirmed purchase must turn up there again.
  Destroy(purchaser.Owner());
  OpenStore();
  Purchaser& restarted = Purchaser::Instance();
  ASSERT_EQ(restarted.GetPendingProducts().size(), 1);
  store.reachable = false;
  // A confirmation that cannot reach the store fails and keeps the purchase pending, which is why
  // index 0 is still valid for the second try.
  EXPECT_FALSE(restarted.ConfirmPendingPurchase(restarted.GetPendingProducts()[0]));
  store.reachable = true;
  EXPECT_TRUE(restarted.ConfirmPendingPurchase(restarted.GetPendingProducts()[0]));
  EXPECT_EQ(store.UnconfirmedCount(), 0);
  EXPECT_TRUE(restarted.GetPendingProducts().empty());
}

TEST_F(StoreListener, ARestoreBringsBackWhatLasts) {
  // Restoring is refused as unsupported under the default store setting, so this must come first.
  settings.store = "apple";
  OpenStore();
  purchaser.RestorePurchases(Success());
  game.Wait(2);
  Buy("orchard.adblock", std::nullopt);
  game.Tap("Accept");
  // Once confirmed, the purchase is no longer pending, so the third outcome comes from the restore
  // and not from a repeated delivery.
  purchaser.ConfirmPendingPurchase(purchaser.GetPendingProducts().at(0));
  purchaser.RestorePurchases(Success());
  game.Wait(2);
  EXPECT_THAT(outcomes, ElementsAre("nothing", "orchard.adblock", "orchard.adblock"));
}

TEST_F(StoreListener, ASaleCountsWhileItCanBeBought) {
  const DateTime now = clock::UtcNow();
  // The player is 47 hours old: a sale of 48 hours has one hour left, and one of 46 hours ended an
  // hour ago.
  QARVMainSystem::userStatus.emplace().userCreatedAt = (now - TimeSpan::FromHours(47)).Format();
  // A sale that is over by time also loses its place in the order, which becomes 0. One that is
  // used up keeps its 7 and only stops counting as a sale; a limit of 1 without a count is treated
  // the same way.
  const struct {
    std::string terms;
    bool sale;
    int order;
  } cases[] = {
      {R"("endHour":48)", true, 7},
      {R"("endHour":46)", false, 0},
      {R"("closeAt":")" + (now - TimeSpan::FromSeconds(1)).Format() + '"', false, 0},
      {R"("purchaseLimit":2,"purchaseCount":1)", true, 7},
      {R"("purchaseLimit":1,"purchaseCount":1)", false, 7},
      {R"("purchaseLimit":1)", false, 7},
  };
  for (const auto& each : cases) {
    List(R"({"storeItemID":"orchard.starter","isSale":true,"order":7,)" + each.terms + "}");
    EXPECT_EQ(QARVMainSystem::isIAPSale, each.sale) << each.terms;
    EXPECT_EQ(QARVMainSystem::purchaseProducts.at(0).order, each.order) << each.terms;
  }
}

}  // namespace
}  // namespace orchard
