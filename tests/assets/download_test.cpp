#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>

#include "assets/download/asset_cache.h"
#include "assets/download/download_assrts.h"
#include "assets/download/download_sizes.h"
#include "assets/flow_world.h"
#include "assets/streaming_host.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {
namespace {

using server::Fault;

TEST(DownloadSizes, AreWrittenInTheUnitOfTheTotal) {
  EXPECT_EQ(SizeQuestion(1'500'000), "Download size：1.43 MB");
  EXPECT_EQ(SizeQuestion(3000), "Download size：2.93 KB");
  EXPECT_EQ(SizeQuestion(500), "Download size：500 Byte");
  EXPECT_EQ(ProgressLine(12'939'428, 28'730'982), "45% 12.34 MB / 27.40 MB");
  EXPECT_EQ(ProgressLine(7, 0), "0% 7 Byte / 0 Byte");
}

class Download : public FlowTest {
 protected:
  Download() {
    files::Delete(CacheFolder());
    prefs::DeleteKey(kKey);
  }
  void Offer(const Lines& addresses, int64_t fileSize = 4) {
    std::string list;
    for (size_t i = 0; i < addresses.size(); ++i) {
      list += fmt::format(R"({}{{"assetID":"file{}","fileURL":"{}","fileSize":{}}})", i ? "," : "", i, addresses[i],
                          fileSize);
    }
    server.Inject("asset/get", Fault::Answer(200, R"({"timestamp":"2026-01-01 00:00:00","assets":[)" + list + "]}"));
  }
  void OpenQuestion() {
    LaunchToTitle();
    screens::Load("DownloadAssets");
    game.UntilVisible("Dialog/Yes");
    game.Wait(30);
  }
  // From here on frames pass while requests run.
  void Accept() {
    game.networkPatience = 2;
    game.TapAt(game.CentreOf("Dialog/Yes"));
  }
  void ExpectUnfinished(const char* asset) {
    EXPECT_FALSE(files::Exists(CacheFileOf(asset)));
    EXPECT_FALSE(prefs::HasKey(kKey));
  }
  void ExpectComplete() {
    game.UntilScreen("MyPage");
    for (const auto& asset : QARVMainSystem::assetGet->assets) {
      EXPECT_EQ(files::Size(CacheFileOf(asset.assetID)), asset.fileSize) << asset.assetID;
    }
    EXPECT_EQ(files::List(CacheFolder()).size(), QARVMainSystem::assetGet->assets.size());
    EXPECT_EQ(prefs::GetString(kKey), QARVMainSystem::assetGet->timestamp);
  }

  // What lies in the cache under names that are not yet a cache name.
  static int64_t PartialBytes() {
    int64_t bytes = 0;
    for (const std::string& file : files::List(CacheFolder())) {
      if (file.find("/.partial-") != std::string::npos) bytes += files::Size(file).value_or(0);
    }
    return bytes;
  }
  static int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_maxrss} * 1024;
  }

  static constexpr const char* kKey = "qarv_timestamp_en";
};

TEST_F(Download, FillsTheCacheOnceWhileTheGaugeMoves) {
  OpenQuestion();
  EXPECT_EQ(Wire(), (Lines{"time/get", "app/version/get", "asset/get?platform=android&lang=en"}));
  const Handle<GaugeMaskScript> gauge = FindComponent<DownloadAssrts>()->gaugeMaskScript;
  Accept();
  game.Until([&] { return gauge->value > 0 && gauge->value < 1; }, "a gauge under way");
  ExpectComplete();
  EXPECT_EQ(CacheFileOf("bgm01_android"), CacheFileOf("bgm01"));

  Wire();
  screens::Load("DownloadAssets");
  game.Wait();
  game.UntilScreen("MyPage");
  EXPECT_EQ(server.Requests("assets/*").size(), 0);
}

TEST_F(Download, AnOutdatedVersionStartsItAgainAndFetchesNothing) {
  LaunchToTitle();
  server.Inject("app/version/get", NewVersion());
  screens::Load("DownloadAssets");
  game.Tap("Dialog/OK");
  game.UntilVisible("Dialog/Yes");
  EXPECT_EQ(Wire(), (Lines{"time/get", "app/version/get", "time/get", "app/version/get",
                           "asset/get?platform=android&lang=en"}));
}

TEST_F(Download, NoQuits) {
  OpenQuestion();
  game.Tap("Dialog/No");
  game.Until(QuitRequested);
  ExpectUnfinished("bgm01");
}

TEST_F(Download, RefusedAndCutShortFilesAreTriedAgainAfterAPause) {
  server.Inject("assets/bgm01_android", Fault::DropAfter(), server::kAlways);
  server.Inject("assets/bg01_android", Fault::Answer(503), server::kAlways);
  OpenQuestion();
  game.TapAt(game.CentreOf("Dialog/Yes"));
  game.Wait(200);
  ExpectUnfinished("bgm01");
  ExpectUnfinished("bg01");
  EXPECT_THAT(server.Requests("assets/bg01_android").size(), testing::AllOf(testing::Ge(2), testing::Le(4)));
  server.ClearFaults();
  ExpectComplete();
}

TEST_F(Download, AFullDiskKeepsItTryingUntilThereIsRoom) {
  OpenQuestion();
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  const rlimit full{500'000, room.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  game.TapAt(game.CentreOf("Dialog/Yes"));
  game.Wait(120);
  setrlimit(RLIMIT_FSIZE, &room);
  ExpectUnfinished("bgm01");
  ExpectComplete();
}

TEST_F(Download, TheNextVisitCompletesWhatWasLeft) {
  server.Inject("assets/bgm01_android", Fault::Stall());
  OpenQuestion();
  Accept();
  game.Until([&] { return !server.Requests("assets/bgm01_android").empty(); });
  screens::Load("Top");
  game.UntilScreen("Top");
  ExpectUnfinished("bgm01");

  server.ClearFaults();
  screens::Load("DownloadAssets");
  game.Tap("Dialog/Yes");
  ExpectComplete();
}

TEST_F(Download, AFileGoesToDiskAsItArrives) {
  constexpr int64_t kSize = 64 << 20;
  StreamingHost host(kSize);
  Offer({host.Url()}, kSize);
  OpenQuestion();
  const Handle<GaugeMaskScript> gauge = FindComponent<DownloadAssrts>()->gaugeMaskScript;
  const int64_t before = PeakMemory();
  Accept();
  game.Until([] { return PartialBytes() >= kSize / 2; }, "half of the file on disk");
  game.Wait();
  EXPECT_NEAR(gauge->value, 0.5, 0.1);
  EXPECT_LT(PeakMemory() - before, kSize / 4);
  ExpectUnfinished("file0");

  host.Release();
  game.Until([] { return files::Exists(CacheFileOf("file0")); }, "the whole file");
  EXPECT_LT(PeakMemory() - before, kSize / 4);
  ExpectComplete();
}

TEST_F(Download, ARunKilledHalfwayThroughAFileLeavesNothingThatLooksWhole) {
  constexpr int64_t kSize = 8 << 20;
  StreamingHost host(kSize);
  Offer({host.Url()}, kSize);
  const DriveResult earlier = Drive(home.Path(), "until screen Top\ntap Start\ntap Dialog/Yes\nwait 120\nkill\n");
  ASSERT_TRUE(earlier.WasKilled()) << earlier.output;
  EXPECT_EQ(PartialBytes(), kSize / 2);
  ExpectUnfinished("file0");

  host.Release();
  OpenQuestion();
  game.Tap("Dialog/Yes");
  ExpectComplete();
}

TEST_F(Download, TenRunAtOnceAndASilentOneIsAskedForAgain) {
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = "data"}; });
  server.Inject("files/*", Fault::Stall(), 10);
  Offer(Lines(12, server.Origin() + "/files/one"));
  OpenQuestion();
  Accept();
  game.Wait(120);
  EXPECT_EQ(http::Pending(), 10);
  game.networkPatience = 0;
  game.Wait(20 * 60);
  game.networkPatience = 100;
  server.ClearFaults();
  ExpectComplete();
  EXPECT_GT(server.Requests("files/*").size(), 12);
}

TEST_F(Download, ALocalAddressIsNeverRead) {
  files::Write(home / "secret", "data");
  Offer({"file://" + home / "secret"});
  OpenQuestion();
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  ExpectUnfinished("file0");
}

}  // namespace
}  // namespace orchard
