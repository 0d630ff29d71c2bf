/*
 * Runs the bundle registry over small zips written for each test, some shipped with the game and
 * some placed in the download cache. Each copy of a picture is drawn at a width of its own, so the
 * width tells which copy was served. A test puts its files in place, starts the loads with
 * SecondPass or a single call, and then asks the Get functions for pictures, clips or texts. The
 * registry is static: what one pass loaded stays in its dictionaries until a clear or an erase.
 * Where a download is spoilt, the file, the repair note and the shipped copy are checked together.
 */
#include <fmt/core.h>

#include "assets/asset_world.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/download/asset_cache.h"
#include "core/config.h"
#include "core/preference_keys.h"
#include "engine/graphics/texture_storage.h"
#include "engine/sound_samples.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

using Registry = MyAssetBundleManager;
using test::Png;
using test::Zip;

// Zero stands both for a picture that was not found and for one whose texture has been taken away
// while the sprite is still held.
float Width(const SpritePtr& sprite) { return sprite && sprite->texture ? sprite->size.x : 0; }

class Bundles : public AssetWorld {
 protected:
  // The pairs {cg01, cg} and {cg02, cg} become
  // {"list":[{"fileName":"cg01","category":"cg"},{"fileName":"cg02","category":"cg"}]}. Names go
  // in unescaped, so they must hold no quote or backslash.
  static std::string List(const std::vector<std::pair<std::string, std::string>>& categoriesByName) {
    std::string entries;
    for (const auto& [name, category] : categoriesByName) {
      // The comma goes in front of each entry but the first, which finds the text still empty.
      // Doubled braces are how fmt writes a single one.
      entries += fmt::format(R"({}{{"fileName":"{}","category":"{}"}})", entries.empty() ? "" : ",", name, category);
    }
    return Zip({{"AssetBundleList.json", R"({"list":[)" + entries + "]}"}});
  }

  // Both clears come first, or pictures and bundles of an earlier pass would answer for the new
  // files. The loads are routines on the runner and need the frames at the end to finish.
  void SecondPass() {
    Registry::CacheClear();
    Registry::LoadedDataCacheClear();
    Registry::AddListedBundles(runner);
    runner.Start(Registry::BG_AssetBundleManifestLoadAsync());
    runner.Start(Registry::CG_AssetBundleManifestLoadAsync());
    runner.Start(Registry::BANNER_AssetBundleManifestLoadAsync());
    runner.Start(Registry::UI_AssetBundleManifestLoadAsync());
    Step(3);
  }
};

TEST_F(Bundles, TheLaunchSetShadowsDownloadsAndIsReopenedByTheCacheClear) {
  Ship("bg00_android", Zip({{"lake.png", Png(1)}}));
  Ship("bgm00_android", Zip({}));
  Download("bg00", Zip({{"lake.png", Png(2)}}));
  Registry::LoadInitialAssetBundle();
  const SpritePtr first = Registry::GetAssetBundleBG("lake");
  const BundlePtr music = Registry::Registered("bgm00");
  // Width 1 is the shipped lake; the download of the same name has width 2 and is passed over.
  EXPECT_EQ(Width(first), 1);
  EXPECT_EQ(Registry::bundleName_ADVBT.size(), 19);

  Registry::CacheClear();
  // The clear empties the sprite that the test still holds, so a picture has to be asked for again
  // afterwards. The music bundle below goes through the same clear as the same open object.
  EXPECT_EQ(Width(first), 0);
  EXPECT_EQ(Width(Registry::GetAssetBundleBG("lake")), 1);
  EXPECT_TRUE(music->IsOpen());
  EXPECT_EQ(Registry::Registered("bgm00"), music);
}

TEST_F(Bundles, AManifestOpensOnlyTheBundleThatItNames) {
  Download("assetbundlelist", List({{"cg01", "cg"}, {"cg02", "cg"}, {"cg03", "cg"}}));
  // An asset is known by its file name without the last ending only, so theo.v2.png is asked for
  // as theo.v2. Lines may end in a carriage return, and the last one needs no line break.
  Download("cg_assetbundlemanifestlist", Zip({{"cg01.txt", "Assets:\n- Assets/cg/ren.png\n- Assets/lost.png\n"},
                                              {"cg02.txt", "- Assets/cg/theo.v2.png\r\n- Assets/ev.png"}}));
  Download("cg01", Zip({{"ren.png", Png(1)}}));
  Download("cg02", Zip({{"theo.v2.png", Png(2)}, {"ev.png", Png(9)}}));
  Download("cg03", Zip({{"noel.png", Png(3)}, {"lost.png", Png(9)}}));
  SecondPass();

  EXPECT_EQ(Width(Registry::GetAssetBundleCG("theo.v2")), 2);
  // This has to stand before the next lookup: noel is in no manifest, and the search for it opens
  // bundles that are still closed here.
  EXPECT_FALSE(Registry::Registered("cg01") || Registry::Registered("cg03"));
  EXPECT_EQ(Width(Registry::GetAssetBundleCG("noel")), 3) << "a bundle without a manifest is searched";
  // A zip holds each of the last two pictures, lost in cg03 and ev in cg02, and still neither is
  // found: lying in some bundle is not enough.
  EXPECT_FALSE(Registry::GetAssetBundleCG("lost"));
  EXPECT_FALSE(Registry::GetAssetBundleCG("ev"));
}

TEST_F(Bundles, BannersFollowTheLanguageAndOutlastTheCacheClear) {
  // The Japanese bundle is listed first and both hold a picture called sale, so the order of the
  // list cannot be what picks the English one.
  Download("assetbundlelist", List({{"banner01_ja", "banner"}, {"banner01_en", "banner"}, {"ui01", "ui"}}));
  const std::string manifest = "- \"Assets/sale.png\"";
  Download("banner_assetbundlemanifestlist", Zip({{"banner01_ja.txt", manifest}, {"banner01_en.txt", manifest}}));
  Download("banner01_ja", Zip({{"sale.png", Png(1)}}));
  Download("banner01_en", Zip({{"sale.png", Png(2)}}));
  Ship("ui_assetbundlemanifestlist_android", Zip({{"ui01.txt", "- Assets/home.png"}}));
  // The interface bundle is shipped under another ending than its manifest list, and is found all
  // the same.
  Ship("ui01_ios_com", Zip({{"home.png", Png(3)}}));
  SecondPass();
  const SpritePtr english = Registry::GetAssetBundleBANNER("sale");
  EXPECT_EQ(Width(Registry::GetAssetBundleUI("home")), 3);

  Config::languageType = Config::kJapanese;
  SecondPass();
  // The English picture was fetched before the second pass and keeps its texture, while a new
  // lookup under the same name already gives the Japanese one.
  EXPECT_EQ(Width(english), 2);
  EXPECT_EQ(Width(Registry::GetAssetBundleBANNER("sale")), 1);
}

TEST_F(Bundles, LoadsAreCountedOnEveryWayOutAndADamagedOneKeepsTheShippedCopy) {
  Download("assetbundlelist", List({{"bgm01", "bgm"}, {"voice01", "voice"}, {"se01", "se"}, {"film", "movie"}}));
  Ship("bgm01_android", Zip({{"tune.wav", test::LevelWave(1, 0.01f)}}));
  Download("bgm01", "cut short");
  Download("voice01", Zip({{"ren_01.wav", test::LevelWave(1, 0.01f)}}));
  Download("film", Zip({}));
  Registry::LoadInitialAssetBundle();
  Registry::AddListedBundles(runner);
  // The count is read before any frame has passed, while the loads are still under way; two frames
  // later they have ended and isDone is true.
  EXPECT_EQ(Registry::count, 3);
  EXPECT_FALSE(Registry::isDone);
  Step(2);
  EXPECT_TRUE(Registry::isDone);
  // The download of bgm01 is no zip and fails to open, so the tune can only come from the shipped
  // copy that was registered first.
  EXPECT_TRUE(Registry::Registered("bgm01")->FindClip("tune"));
  EXPECT_TRUE(Registry::Registered("film"));
  // Folder and ending of the request do not matter: any/ren_01.ogg finds ren_01.wav.
  EXPECT_TRUE(Registry::GetAssetBundleVOICE("any/ren_01.ogg"));

  runner.Start(Registry::Load("voice01", "voice"));
  // Destroying the owner ends the routine in the middle of its load. The load must still be
  // counted as over, or isDone would stay false and whoever waits for it would wait for ever.
  Destroy(runner.Owner());
  Step();
  EXPECT_TRUE(Registry::isDone);
}

// Bytes of a download are spoilt in the middle of one asset, its size and the bundle's directory unchanged: the
// download goes, noted to be fetched again, and the pictures come from the shipped copy meanwhile.
TEST_F(Bundles, ADamagedAssetLetsItsDownloadGo) {
  // A texture becomes ready even when its decoding failed, so readiness alone proves nothing; a
  // bitmap wider than one pixel does.
  const auto whole = [](const SpritePtr& sprite) {
    while (sprite && !sprite->texture->Ready()) Step();
    return sprite && sprite->texture->GetStorage().bitmap.width > 1;
  };
  const std::tuple<const char*, const char*, std::string, std::function<bool()>> cases[] = {
      {"a large picture, which the decoder reads", "ui01", Png(4000),
       [&] { return whole(Registry::GetAssetBundleUI("home")); }},
      {"a small picture, read at once", "ui01", Png(10), [&] { return whole(Registry::GetAssetBundleUI("home")); }},
      {"a sound", "se01", test::LevelWave(1, 0.01f), [] { return Registry::GetAssetBundleSE("home") != nullptr; }},
  };
  Download("assetbundlelist", List({{"ui01", "ui"}, {"se01", "se"}}));
  Ship("ui_assetbundlemanifestlist_android", Zip({{"ui01.txt", "- Assets/home.png"}}));
  Ship("ui01", Zip({{"home.png", Png(3)}}));
  for (const auto& [what, bundle, bytes, arrives] : cases) {
    SCOPED_TRACE(what);
    std::string zip = Zip({{bundle == std::string("se01") ? "home.wav" : "home.png", bytes}});
    // The middle third of the asset is overwritten: of 9000 bytes, those from 3000 to 5999. This
    // finds the asset by its own bytes, so the test zip must store it uncompressed.
    std::fill_n(zip.begin() + static_cast<ptrdiff_t>(zip.find(bytes) + bytes.size() / 3), bytes.size() / 3, 'x');
    const std::string download = Download(bundle, zip);
    prefs::SetString(keys::Timestamp("en"), "2026-01-01 00:00:00");
    Registry::assetBundleDic.erase("ui01");  // interface bundles outlast the second pass
    // Pictures already handed out are kept here and would answer in place of the damaged file.
    Registry::assetBundleLoadedDataDic_UI.clear();
    SecondPass();
    // The damage shows only when the asset itself is read, so this lookup must come before the
    // call that deletes what was found damaged.
    EXPECT_FALSE(arrives());
    Registry::ForgetDamagedDownloads();
    EXPECT_FALSE(files::Exists(download));
    EXPECT_TRUE(RepairList().Holds(download));
    // The note is enough to have the one file fetched again, so the timestamp stays and the rest
    // of the download still counts as present.
    EXPECT_TRUE(prefs::HasKey(keys::Timestamp("en")));
    EXPECT_FALSE(Registry::Registered(bundle));
    EXPECT_EQ(Width(Registry::GetAssetBundleUI("home")), 3);
  }
}

// A download that is a whole bundle but whose list cannot be read is as damaged as one that fails its checksum: it
// goes, noted to be fetched again, and the shipped copy serves at once.
TEST_F(Bundles, AListOrManifestThatCannotBeReadLetsItsDownloadGo) {
  Ship("assetbundlelist_android", List({{"bg01", "bg"}, {"banner01", "banner"}, {"banner02", "banner"}}));
  Ship("bg_assetbundlemanifestlist_android", Zip({{"bg01.txt", "- Assets/bg/lake.png"}}));
  Ship("bg01_android", Zip({{"lake.png", Png(1)}}));
  Ship("banner_assetbundlemanifestlist_android",
       Zip({{"banner01.txt", "- \"Assets/sale.png\""}, {"banner02.txt", "- \"Assets/new.png\""}}));
  Ship("banner01_android", Zip({{"sale.png", Png(1)}}));
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"a page for a list", "assetbundlelist",
       Zip({{"AssetBundleList.json", "<html><body>Bad Gateway</body></html>"}})},
      {"a list cut short", "assetbundlelist",
       Zip({{"AssetBundleList.json", R"({"list":[{"fileName":"bg01","category":"bg"})"}})},
      {"a picture for a manifest", "bg_assetbundlemanifestlist",
       Zip({{"bg01.txt", std::string("\xff\xd8\xff\xe0") + '\0' + "JFIF- Assets/x.png"}})},
      {"a whole zip that holds no manifest", "banner_assetbundlemanifestlist", Zip({{"index.html", "<p>Moved</p>"}})},
      {"prose for a manifest", "bg_assetbundlemanifestlist", Zip({{"bg01.txt", "The backgrounds of spring."}})},
      {"a list of banners that leaves one out", "banner_assetbundlemanifestlist",
       Zip({{"banner02.txt", "- \"Assets/new.png\""}})},
  };
  for (const auto& [what, name, bytes] : cases) {
    // A device that cannot save keeps the download, and the shipped copy serves all the same.
    for (const bool saves : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", what, saves ? "" : ", on a device that cannot save"));
      // A note left by the case before would satisfy the check below, and a file that is already
      // noted may be treated differently.
      files::Delete(CacheFolder() + "/.repairs");
      const std::string download = Download(name, bytes);
      // The fault covers the clear alone, since that is where the lists are read and the damaged
      // one is dropped. It is lifted before the checks.
      if (!saves) files::Simulate({.folder = home.Path(), .onWrite = ENOSPC});
      Registry::CacheClear();
      files::Simulate({});
      EXPECT_EQ(files::Exists(download), !saves);
      EXPECT_EQ(RepairList().Holds(download), saves);
      EXPECT_EQ(Registry::assetBundleManifestDic_BG["bg01"], Registry::Names{"lake"});
      EXPECT_EQ(Width(Registry::GetAssetBundleBG("lake")), 1);
      EXPECT_EQ(Width(Registry::GetAssetBundleBANNER("sale")), 1);
    }
  }
}

// Backgrounds and stills are searched for in a bundle that no manifest describes, so a downloaded list of theirs
// that describes none of the listed bundles is no damage: it stays, and the pictures are found.
TEST_F(Bundles, AListOfBackgroundsWithoutManifestsStays) {
  Ship("assetbundlelist_android", List({{"bg01", "bg"}, {"cg01", "cg"}}));
  Download("bg01", Zip({{"lake.png", Png(2)}}));
  Download("cg01", Zip({{"kiss.png", Png(3)}}));
  const std::string backgrounds = Download("bg_assetbundlemanifestlist", Zip({}));
  // The manifest describes cg09, which is not in the list, so for cg01 it is as good as empty.
  const std::string stills = Download("cg_assetbundlemanifestlist", Zip({{"cg09.txt", "- Assets/cg/rain.png"}}));
  SecondPass();
  for (const std::string& list : {backgrounds, stills}) {
    EXPECT_TRUE(files::Exists(list)) << list;
    EXPECT_FALSE(RepairList().Holds(list)) << list;
  }
  EXPECT_EQ(Width(Registry::GetAssetBundleBG("lake")), 2);
  EXPECT_EQ(Width(Registry::GetAssetBundleCG("kiss")), 3);
}

// Without a note of the repair, every list is asked for from the start; when even that cannot be saved, the file stays
// until it can, since a file that went unnoted would never be fetched again. A note that cannot be read is kept as it
// lies, for the files that it names.
TEST_F(Bundles, ADamagedDownloadThatCannotBeNotedLeavesNoGap) {
  const std::string notes = folders::Data() + "/Cache/.repairs";
  // The first two faults strike the notes alone, so the timestamp can still be dropped in their
  // place. The third strikes the whole home folder, and then neither can be saved.
  const std::tuple<const char*, files::Fault, bool> cases[] = {
      {"no note", {.folder = notes, .onWrite = ENOSPC}, false},
      {"a note that cannot be read", {.folder = notes, .onRead = EIO}, false},
      {"nothing saved", {.folder = home.Path(), .onWrite = ENOSPC}, true},
  };
  // One file is noted before any fault, to show that a failed attempt does not lose the notes
  // already there.
  const std::string earlier = Download("bg02", "not a bundle");
  ForgetDamagedDownload(earlier);
  for (const auto& [what, fault, stays] : cases) {
    SCOPED_TRACE(what);
    const std::string download = Download("bg01", "not a bundle");
    prefs::SetString(keys::Timestamp("en"), "2026-01-01 00:00:00");
    ASSERT_TRUE(prefs::SaveNow());
    files::Simulate(fault);
    ForgetDamagedDownload(download);
    files::Simulate({});
    EXPECT_EQ(files::Exists(download), stays);
    EXPECT_FALSE(RepairList().Holds(download));
    EXPECT_TRUE(RepairList().Holds(earlier));
    // Reloading drops what is only in memory, so the check speaks of the timestamp on disk. File
    // and timestamp stay or go together.
    prefs::Reload();
    EXPECT_EQ(prefs::HasKey(keys::Timestamp("en")), stays);
  }
}

TEST_F(Bundles, NamesThatLeaveTheirFolderAreNotFound) {
  const std::string outside = Put(folders::Content() + "/secret_android", Zip({{"key.png", Png(1)}}));
  Download("secret", Zip({{"key.png", Png(2)}}));
  // One name climbs out of the folder, the other is an absolute path that would fit the file
  // outside once the platform ending is added. Cutting a name down to its last part would not do
  // either, since the cache holds a bundle called secret.
  Download("assetbundlelist", List({{"../secret", "bg"}, {outside.substr(0, outside.rfind('_')), "bg"}}));
  SecondPass();
  EXPECT_FALSE(Registry::GetAssetBundleBG("key"));
}

TEST_F(Bundles, ButtonsTurnToShippedCopiesForGoodOnceOneIsNotCached) {
  Registry::bundleName_ADVBT = {"first", "second", "third"};
  Download("first", Zip({{"auto.png", Png(1)}}));
  Download("third", Zip({{"skip.png", Png(2)}}));
  Ship("third", Zip({{"skip.png", Png(3)}}));
  EXPECT_EQ(Width(Registry::GetAssetBundleADVBT("auto")), 1);
  // The third bundle is cached with width 2, but the second is not cached, and from there on
  // shipped copies are used: hence width 3.
  EXPECT_EQ(Width(Registry::GetAssetBundleADVBT("skip")), 3);
}

TEST_F(Bundles, TextsComeFromTheCacheOnlyAndThePlainNameWins) {
  Ship("stagelist", Zip({{"stage.json", "shipped"}}));
  EXPECT_FALSE(Registry::GetAssetBundleTextAsset("stagelist", "stage.json"));
  Download("stagelist", Zip({{"stage.json", "ciphered"}}));
  EXPECT_EQ(Registry::GetAssetBundleTextAsset("stagelist", "stage.json"), "ciphered");
  // The cached copy is still in place here, so the plain one wins by precedence and not for want
  // of another.
  Author("json/stagelist", Zip({{"stage.json", "plain"}}));
  EXPECT_EQ(Registry::GetAssetBundleTextAsset("stagelist", "stage.json"), "plain");
}

TEST_F(Bundles, TheIdleUnloadClosesOnlyItsOwnMapsAndKeepsTheirPictures) {
  Ship("bg00_android", Zip({{"lake.png", Png(1)}}));
  Registry::LoadInitialAssetBundle();
  // Bundles of the launch set do not count as something to unload; only the entry put into
  // assetBundleDic_BG below makes the check true.
  EXPECT_FALSE(Registry::CheckUnloadAssetBundle());

  // Names that are not registered are passed over until one holds the picture.
  const SpritePtr lake = Registry::GetSprite({"unknown", "cg00", "bg00"}, "lake");
  const BundlePtr bundle = Registry::assetBundleDic_BG["bg00"] = Registry::Registered("bg00");
  ASSERT_TRUE(Registry::CheckUnloadAssetBundle());
  Registry::UnLoadAssetBundle();
  EXPECT_FALSE(bundle->IsOpen() || Registry::CheckUnloadAssetBundle());
  // The sprite was fetched before the bundle closed and no longer needs it.
  EXPECT_EQ(Width(lake), 1);
}

}  // namespace
}  // namespace orchard
