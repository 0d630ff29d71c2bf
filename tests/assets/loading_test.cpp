/*
 * Drives the game from launch through the title to home, and checks what each stage shows and asks
 * of the server. Reading the wire also empties it, so every expected list covers just the stretch
 * since the previous read, and an extra read would shift what the next one sees. Faults set in the
 * server, the cache or the local store make a stage fail; the tests then load a screen again to
 * see that the sequence recovers without losing or repeating anything.
 */
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "assets/flow_world.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "core/config.h"
#include "core/play/play_request.h"
#include "core/system_text_manager.h"
#include "core/translation.h"
#include "drive/view.h"
#include "engine/graphics/image.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/local/stand_ins.h"

namespace orchard {
namespace {

// These three requests come together and in this order at launch and again on the way to home, so
// the expected lists share them.
const Lines kStatus{"user/status", "info/get", "limitinfo/get"};

class LoadingSequence : public FlowTest {
 protected:
  // Replaces the store's whole record with one open purchase. It has to be written before the
  // store starts successfully, or it goes unnoticed.
  static void LeaveUnconfirmed(const std::string& productID) {
    files::Write(folders::Preferences() + "/local-store.json", R"([{"id":"t1","productID":")" + productID + R"("}])");
  }
};

TEST_F(LoadingSequence, FromTheLaunchThroughTheTitleToHome) {
  Launch();
  game.UntilVisible("Progress/Emblem");
  EXPECT_TRUE(FindComponent<SpriteAtlasManager>()->Owner().Get<Image>()->sprite);
  game.UntilScreen("Top");
  EXPECT_EQ(Wire(), Joined({kStatus, {"user/sidestory/get"}}));

  screens::Load("DownloadAssets");
  game.UntilScreen("MyPage");
  Lines wire = Wire();
  // The timestamp differs from run to run, so this request is matched by pattern and then cut to
  // its bare name, which lets the full list be compared exactly.
  EXPECT_THAT(wire.at(2), testing::MatchesRegex("asset/get\\?timestamp=.+&platform=android&lang=en"));
  wire.at(2) = "asset/get";
  EXPECT_EQ(wire, Joined({{"time/get", "app/version/get", "asset/get", "storeitem/get"},
                          kStatus,
                          {"time/get", "app/version/get", "user/adblock/check", "character/get", "user/sidestory/get",
                           "user/storystatus/get", "user/homevoice/get", "shopitem/get", "info/get", "banner/get",
                           "user/present/get", "event/get", "event/get", "user/story/get", "user/status"}}));
  EXPECT_TRUE(MyAssetBundleManager::GetAssetBundleVOICE("ID1_com001"));
  EXPECT_TRUE(MyAssetBundleManager::GetAssetBundleUI("home_ren"));
}

TEST_F(LoadingSequence, ThePrivacyPolicyComesOnce) {
  prefs::DeleteKey(keys::kFirstPrivacyPolicy);
  Launch();
  game.UntilScreen("PrivacyPolicy");
  // The policy screen is blank in this fixture and cannot lead on by itself, so the test loads the
  // next screen. Reaching home shows that the policy was not put in the way again.
  screens::Load("Loading");
  game.UntilScreen("MyPage");
}

TEST_F(LoadingSequence, AnUnreadDigestAndPrologueLoadTheStoryScreenOnce) {
  // A newly created account has read nothing, unlike the returning player that the fixture
  // prepares.
  prefs::SetString(keys::kUserToken, server.CreateAccount().token);
  // Being static, the counter needs no capture and stays valid for as long as the handler is
  // connected.
  static int loads = 0;
  screens::loaded.Connect([](const std::string& name, LoadMode) { loads += name == "Main"; });
  Launch();
  game.UntilScreen("Main");
  // Leaves time for a mistaken second load of the story screen to show up in the count.
  game.Wait(10);
  const std::string prologue = "user/scenario/start?scenarioID=prologue_1&lang=en";
  EXPECT_EQ(
      Wire(),
      Joined({kStatus, {"user/sidestory/get", "user/sidestory/start?sideStoryID=main_digest_01&lang=en", prologue}}));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(PlayRequest::returnScene, "Top");

  screens::Load("Loading");
  // Main is still the active screen, so without this step the wait below could end at once on the
  // old one.
  game.Wait();
  game.UntilScreen("Main");
  // The digest counts as seen once it was started, so only the prologue is requested again.
  EXPECT_EQ(Wire(), Joined({{"storeitem/get"}, kStatus, {prologue}}));
}

TEST_F(LoadingSequence, AMovedAccountStillReachesTheTitle) {
  // The account requests fail every time, the asset request just once. Each stage must answer with
  // a dialog and end at the title instead of waiting for data that will not come.
  server.Inject("user/*", AccountMoved(), server::kAlways);
  server.Inject("asset/get", AccountMoved());
  Launch();
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  screens::Load("DownloadAssets");
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
}

TEST_F(LoadingSequence, CorruptCachedBundlesDoNotHangItAndAreDownloadedAgain) {
  for (const std::string& file : files::List(CacheFolder())) {
    if (file != CacheFileOf("assetbundlelist")) files::Write(file, "PK not a bundle");
  }
  // Written apart from the loop, so that a damaged atlas is there even if the cache held none.
  files::Write(CacheFileOf("spriteatlas_en"), "PK not a bundle");
  LaunchToTitle();
  screens::Load("DownloadAssets");
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  EXPECT_FALSE(files::Exists(CacheFileOf("spriteatlas_en")));
  // The sounds are opened after the download, which fetched what the launch found damaged; the next one fetches them.
  EXPECT_FALSE(files::Exists(CacheFileOf("voice01")));
  screens::Load("DownloadAssets");
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  EXPECT_TRUE(MyAssetBundleManager::GetAssetBundleVOICE("ID1_com001"));
}

TEST_F(LoadingSequence, APurchaseIsConfirmedOnlyAfterItsPresentArrived) {
  LeaveUnconfirmed("orchard.gems10");
  LaunchToTitle();
  // Strikes between the store's delivery and the server's present, the moment at which confirming
  // too early would cost the player the item.
  server.Inject("user/present/add", AccountMoved());
  screens::Load("Loading");
  game.Tap("Dialog/OK");
  game.UntilScreen("Top");
  // Still open, so the store will deliver it again at the next start.
  EXPECT_EQ(platform::Local().store.UnconfirmedCount(), 1);

  // Drops the requests of the failed attempt, so that those checked below belong to the second
  // one.
  Wire();
  screens::Load("Loading");
  // A purchase that the store delivers again is no restore, which the player never asked for.
  game.Until([&] { return game.SeesText(Translated("購入したアイテムを受け取っています")); }, "the notice");
  EXPECT_FALSE(game.SeesText(Translated("復元処理を実行中です")));
  game.UntilText(TextOf(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox));
  const Lines wire = Wire();
  // A superset is enough, since the usual start-up requests surround these two.
  ASSERT_THAT(wire, testing::IsSupersetOf({"user/present/add?presentID=gems_10&lang=en",
                                           "storeitem/log/add?storeItemID=orchard.gems10&amount%20=1&lang=en"}));
  EXPECT_EQ(wire.back(), "storeitem/get");
  EXPECT_EQ(platform::Local().store.UnconfirmedCount(), 0);
  // Two attempts were made, but the refused one left no present behind, so exactly one exists.
  EXPECT_EQ(account.Presents().size(), 1);
  // The sequence halts at the notice and goes on to home only after the player's tap.
  EXPECT_FALSE(screens::Loaded("MyPage"));
  game.Tap("Dialog/OK");
  game.UntilScreen("MyPage");
}

TEST_F(LoadingSequence, TheStoresNoticesAtTheStartReadWellInEveryLanguage) {
  constexpr int kLanguages[] = {Config::kJapanese, Config::kEnglish, Config::kGerman, Config::kFrench};
  platform::Local().store.failInitialization = true;
  LaunchToTitle();
  for (const int language : kLanguages) {
    SCOPED_TRACE(language);
    Config::languageType = language;
    // Every pass through Loading tries the store anew, so the failure notice returns for each
    // language.
    screens::Load("Loading");
    game.UntilVisible("Dialog/OK");
    game.Wait(30);
    EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
    game.Tap("Dialog/OK");
    game.UntilScreen("MyPage");
  }

  // The store reads what it left unconfirmed when it starts.
  platform::Local().store.failInitialization = false;
  // The loop leaves French set, so the notices from here on are looked up and measured in that
  // language.
  LeaveUnconfirmed("orchard.gems10");
  screens::Load("Loading");
  game.Until([&] { return game.SeesText(Translated("購入したアイテムを受け取っています")); }, "the notice");
  EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
  game.UntilText(TextOf(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox));
  EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
  game.Tap("Dialog/OK");
  game.UntilScreen("MyPage");
}

TEST_F(LoadingSequence, AStoreThatCannotStartIsNamedOnceAndItsPurchaseWaitsForTheGemShop) {
  platform::Local().store.failInitialization = true;
  LaunchToTitle();
  // The store has failed to start by now, so this record lies unread until a later start succeeds.
  LeaveUnconfirmed("orchard.gems10");
  screens::Load("Loading");
  game.UntilVisible("Dialog/OK");
  EXPECT_TRUE(game.SeesText(TextOf(Etc().couldNotInitializeStoreInformation)));
  game.Tap("Dialog/OK");
  game.UntilScreen("MyPage");
  // A failed start must neither grant the purchase nor keep the player from reaching home.
  EXPECT_TRUE(account.Presents().empty());

  platform::Local().store.failInitialization = false;
  // Opening the shop starts the store again, this time with success, and the waiting purchase is
  // delivered before any goods are shown.
  game.Tap("Header/Shop");
  // The road of start-up's grant, which tells the player that the purchase came.
  game.UntilText(TextOf(Etc().purchaseIsCompletedTheItemHasArrivedAtTheMailBox));
  EXPECT_EQ(platform::Local().store.UnconfirmedCount(), 0);
  EXPECT_EQ(account.Presents().size(), 1);
  game.Tap("Dialog/OK");
  // The tap that closes the notice must lead on to the shop the player asked for.
  game.UntilVisible("GemShop/gems_10");
}

}  // namespace
}  // namespace orchard
