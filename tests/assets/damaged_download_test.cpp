#include <gmock/gmock.h>

#include <algorithm>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "assets/download/download_sizes.h"
#include "core/preference_keys.h"
#include "drive/sandbox.h"
#include "engine/bundle_samples.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_storage.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace orchard {
namespace {

uint32_t LittleEndianAt(const std::string& bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

class DamagedDownload : public GameTest {
 protected:
  // Zeroes the middle half of a picture in the cached bundle, as a bad sector would: the bundle's size and its
  // directory stay as they were. The cache stands for an earlier download with links to the built files, and the
  // write replaces the link.
  static void ZeroMiddleOf(const std::string& bundle, const std::string& picture) {
    const std::string file = CacheFileOf(bundle);
    std::string bytes = files::Read(file).value_or("");
    const size_t name = bytes.find(picture + ".png");
    const size_t header = bytes.rfind("PK\x03\x04", name);
    ASSERT_NE(header, std::string::npos) << picture << " in " << bundle;
    const uint32_t size = LittleEndianAt(bytes, header + 18, 4);
    const size_t start = header + 30 + LittleEndianAt(bytes, header + 26, 2) + LittleEndianAt(bytes, header + 28, 2);
    ASSERT_GT(size, 16u << 10) << "read by the decoder's worker";
    std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(start + size / 4), size / 2, '\0');
    ASSERT_TRUE(files::Write(file, bytes));
  }

  // The picture that the image shows has been decoded whole.
  bool ShowsWhole(const std::string& image) {
    const SpritePtr sprite = game.Find(image).Get<Image>()->sprite;
    if (!sprite || !sprite->texture) return false;
    game.Until([&] { return sprite->texture->Ready(); }, "the picture decoded");
    return sprite->texture->GetStorage().area.Width() > 1;
  }

  static int64_t BuiltSize(const std::string& asset) {
    return files::Size(server::BuiltContentFolder() + "/server/assets/" + asset).value_or(0);
  }
  // From the title through a download whose question names `bytes` to the home screen.
  void GoHomeAskedFor(int64_t bytes) {
    game.UntilScreen("Top");
    game.Tap("Start");
    game.UntilVisible("Dialog/Yes");
    EXPECT_THAT(game.TextOf("YesNoSmall/Body/Text"), testing::HasSubstr(": " + SizeText(bytes) + "\n"));
    game.Tap("Dialog/Yes");
    game.UntilScreen("MyPage");
    game.Settle();
  }

  server::AccountEditor account = PrepareReturningPlayer(server);
};

// The next start fetches the damaged bundle alone, and asks for its size.
TEST_F(DamagedDownload, APictureDamagedInTheCacheIsFetchedAgainByTheNextStart) {
  ZeroMiddleOf("ui02", "home_ren");

  const DriveResult damaged = Drive(home.Path(), "home\nwait 60\n");
  ASSERT_EQ(damaged.status, 0) << damaged.output;
  EXPECT_THAT(damaged.output, testing::HasSubstr("is damaged; it is deleted and will be downloaded again"));
  EXPECT_FALSE(files::Exists(CacheFileOf("ui02")));

  server.ClearRequests();
  game.Launch();
  GoHomeAskedFor(BuiltSize("ui02"));
  EXPECT_THAT(server.Requests("assets/ui02"), testing::SizeIs(1));
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
  EXPECT_EQ(game.Find("MyPage/Page/Character").Get<Image>()->sprite->name, "home_ren");
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Character"));
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Banners/Window/Picture"));
  EXPECT_TRUE(ShowsWhole("MyPage/Page/LinkBanners/Window/Picture"));
  EXPECT_FALSE(Logged("is damaged"));
}

// A bundle list that came whole but cannot be read, as a faulty server leaves it, goes at the launch; the download of
// the same start fetches it, and nothing else, and the home screen is whole. The next start has nothing to mend.
TEST_F(DamagedDownload, ABundleListThatCannotBeReadIsFetchedAgainAtOnce) {
  const std::string list = CacheFileOf("assetbundlelist_android");
  ASSERT_TRUE(files::Write(list, test::Zip({{"AssetBundleList.json", "<html><body>Bad Gateway</body></html>"}})));

  game.Launch();
  GoHomeAskedFor(BuiltSize("assetbundlelist_android"));
  EXPECT_TRUE(Logged("holds no readable bundle list"));
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
  EXPECT_THAT(server.Requests("assets/assetbundlelist_android"), testing::SizeIs(1));
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Character"));
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Banners/Window/Picture"));
  EXPECT_TRUE(MyAssetBundleManager::GetAssetBundleBG("bg_lake"));

  server.ClearRequests();
  const DriveResult next = Drive(home.Path(), "home\nwait 60\n");
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_THAT(next.output, testing::Not(testing::HasSubstr("readable")));
  EXPECT_THAT(server.Requests("assets/*"), testing::IsEmpty());
}

// A list of banners that came as a whole zip but describes none of them, as a faulty server or gateway leaves it, is
// as damaged as one that cannot be read: it goes at the launch, the download of the same start asks for it alone, and
// the banners show.
TEST_F(DamagedDownload, ABannerListThatHoldsNoManifestIsFetchedAgainAtOnce) {
  const std::string list = CacheFileOf("banner_assetbundlemanifestlist_android");
  const std::pair<const char*, std::string> cases[] = {
      {"no manifest", test::Zip({{"index.html", "<html><body>Moved</body></html>"}})},
      {"prose", test::Zip({{"banner01.txt", "Spring sale"}, {"banner02.txt", "Coming soon"}})},
  };
  const std::string asked = SizeText(BuiltSize("banner_assetbundlemanifestlist_android"));
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(files::Write(list, bytes));
    server.ClearRequests();
    const DriveResult run = Drive(home.Path(),
                                  "until screen Top\ntap Start\nuntil visible Dialog/Yes\nlook\ntap Dialog/Yes\n"
                                  "until screen MyPage\nwait 60\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("is damaged; it is deleted and will be downloaded again"));
    EXPECT_THAT(run.output, testing::ContainsRegex("Body/Text  Download size.*" + asked + "[ \n]"));
    EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
    EXPECT_THAT(server.Requests("assets/banner_assetbundlemanifestlist_android"), testing::SizeIs(1));
  }

  game.Launch();
  GoHome(game);
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Banners/Window/Picture"));
  EXPECT_FALSE(Logged("is damaged"));
}

// A list that the server itself holds damaged is fetched again once, by the start that finds it damaged; damaged once
// more, it goes without a note and the shipped copy serves, so that no later start fetches it while it stays so.
TEST_F(DamagedDownload, AListThatTheServerHoldsDamagedIsFetchedAgainOnlyOnce) {
  const std::string name = "banner_assetbundlemanifestlist_android";
  std::string bytes = files::Read(server::BuiltContentFolder() + "/server/assets/" + name).value_or("");
  // The manifest of one banner under another name of the same length: the list leaves that banner out.
  for (size_t at = bytes.find("banner02.txt"); at != std::string::npos; at = bytes.find("banner02.txt", at)) {
    bytes.replace(at, 12, "banner0x.txt");
  }
  server.Mount("/assets/" + name, [bytes](const server::Request&) { return server::Response{.body = bytes}; });
  ASSERT_TRUE(files::Write(CacheFileOf(name), bytes));

  game.Launch();
  GoHomeAskedFor(BuiltSize(name));
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
  EXPECT_TRUE(Logged("is damaged as the server holds it"));
  EXPECT_FALSE(files::Exists(CacheFileOf(name)));
  EXPECT_FALSE(RepairList().Holds(CacheFileOf(name)));

  server.ClearRequests();
  const DriveResult next = Drive(home.Path(), "home\nwait 60\n");
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_THAT(next.output, testing::Not(testing::HasSubstr("damaged")));
  EXPECT_THAT(server.Requests("assets/*"), testing::IsEmpty());
}

// A picture that came whole but is no picture is not fetched again by itself; the player clears the cache, and the
// download that follows shows at once.
TEST_F(DamagedDownload, ClearingTheCacheForgetsPicturesThatFailed) {
  ASSERT_TRUE(files::Write(CacheFileOf("ui02"), test::Zip({{"home_ren.png", "no picture"}})));
  game.Launch();
  GoHome(game);
  EXPECT_FALSE(ShowsWhole("MyPage/Page/Character"));

  game.Tap("Footer/Menu");
  game.Tap("Tabs/More");
  game.Tap("Rows/ClearCache");
  game.Tap("Dialog/Yes");
  game.UntilScreen("DownloadAssets");
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  game.Settle();
  EXPECT_TRUE(ShowsWhole("MyPage/Page/Character"));
}

}  // namespace
}  // namespace orchard
