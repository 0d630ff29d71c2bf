/*
 * Drives rewarded videos and interstitials against the local advert network and taps the system
 * sheet as a player would. Asking for a video closes the input until it is answered or fails, and
 * an accepted one leaves a grant that its screen collects once with TakeGrant.
 */
#include "assets/adverts/show_interstitial_script.h"
#include "assets/adverts/show_rewarded_video_script.h"
#include "core/my_app_start.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/input_gate.h"
#include "platform/local/stand_ins.h"
#include "support/scene_test.h"
#include "ui/dialog/dialog_layout.h"
#include "ui/system_sheet/system_sheet.h"

namespace orchard {
namespace {

using Rewarded = ShowRewardedVideoScript;

class Adverts : public SceneTest {
 protected:
  // The sheet presenter and the shared dialog are in place before Init and before any advert needs
  // them.
  Adverts() {
    platform::sheetPresenter = PresentSystemSheet;
    MyDialog::shared = CreateDialog();
    MyAppStart::Init();
  }

  platform::LocalAdverts& network = platform::Local().adverts;
};

TEST_F(Adverts, ARewardPaysOnlyTheScreenThatAskedLast) {
  Rewarded::Instance().ShowRewardedVideo(Rewarded::fragment, "FREE");
  EXPECT_FALSE(gate.IsActive());
  game.Tap("Dismiss");
  Rewarded::Instance().ShowRewardedVideo(Rewarded::loginBonus, "LoginBonus");
  game.Tap("Accept");
  // The dismissed request must not be paid by the later acceptance.
  EXPECT_FALSE(Rewarded::fragment.TakeGrant());
  EXPECT_TRUE(Rewarded::loginBonus.TakeGrant());
  // Taking the grant uses it up.
  EXPECT_FALSE(Rewarded::loginBonus.TakeGrant());
  EXPECT_TRUE(gate.IsActive());
}

TEST_F(Adverts, InputComesBackWhenNoneCanBeShown) {
  // An advert in stock that fails to show just reopens the input; an empty stock is told in a
  // dialog.
  network.failShowing = true;
  Rewarded::Instance().ShowRewardedVideo(Rewarded::miniGame);
  game.Until(InputGate::IsOpen);
  network.inStock = false;
  Rewarded::Instance().ShowRewardedVideo(Rewarded::miniGame);
  game.Tap("Dialog/OK");
  EXPECT_FALSE(Rewarded::miniGame.TakeGrant());
}

TEST_F(Adverts, AnInterstitialWaitsForAStoryScreen) {
  auto& interstitial = ShowInterstitialScript::Instance();
  interstitial.LoadInterstitial();
  interstitial.isShowInterstitial = true;
  game.Wait(60);
  EXPECT_FALSE(game.Sees("AdvertNotice"));
  // An empty screen will do, because its name is what releases the advert.
  screens::Register({"Story", [](Object&) {}});
  screens::Load("Story");
  game.UntilVisible("AdvertNotice");
  game.Tap("SystemSheet/Accept");
  EXPECT_FALSE(interstitial.isShowInterstitial || game.Sees("SystemSheet"));
}

}  // namespace
}  // namespace orchard
