/*
 * Takes the download screen through whole visits against a test server, with faults, full disks,
 * killed runs, repairs and changes of language. A test sets what the server answers, opens the
 * question, accepts it, and then compares the dialog's words, the requests that arrived, and the
 * cache with its saved timestamp. A finished download leaves each listed file at its listed size
 * and stores the timestamp of the list; an unfinished one stores no timestamp, which is what makes
 * the next visit go on. The pacing of the tries is shared static state: the fixture shortens it
 * and puts it back, and tests that measure real times restore the defaults first.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "assets/download/asset_cache.h"
#include "assets/download/download_assrts.h"
#include "assets/download/download_sizes.h"
#include "assets/flow_world.h"
#include "assets/streaming_host.h"
#include "core/config.h"
#include "core/translation.h"
#include "drive/view.h"
#include "engine/base/frame_time.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "support/small_disk.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {
namespace {

using server::Fault;

// Units step by 1024: 1,500,000 / 1,048,576 gives 1.43 MB and 3000 / 1024 gives 2.93 KB. The share
// is cut to whole percent, and a total of zero reads 0% and is not divided by.
TEST(DownloadSizes, AreWrittenInTheUnitOfTheTotal) {
  Config::languageType = Config::kJapanese;
  EXPECT_EQ(SizeQuestion(1'500'000), "Download size：1.43 MB");
  EXPECT_EQ(SizeQuestion(3000), "Download size：2.93 KB");
  EXPECT_EQ(SizeQuestion(500), "Download size：500 Byte");
  EXPECT_EQ(ProgressLine(12'939'428, 28'730'982), "45% 12.34 MB / 27.40 MB");
  EXPECT_EQ(ProgressLine(7, 0), "0% 7 Byte / 0 Byte");
}

TEST(DownloadSizes, AreWrittenAsTheLanguageWritesNumbers) {
  // German and French take a decimal comma and a no-break space, so that a number is never parted
  // from its unit at the end of a line. French sets the narrow no-break space U+202F before the
  // percent sign.
  const std::tuple<int, const char*, const char*, const char*> cases[] = {
      {Config::kEnglish, "1.43 MB", "500 bytes", "45% 12.34 MB / 27.40 MB"},
      {Config::kGerman, "1,43\u00A0MB", "500\u00A0Byte", "45\u00A0% 12,34\u00A0MB / 27,40\u00A0MB"},
      {Config::kFrench, "1,43\u00A0Mo", "500\u00A0octets", "45\u202F% 12,34\u00A0Mo / 27,40\u00A0Mo"},
  };
  for (const auto& [language, megabytes, bytes, progress] : cases) {
    Config::languageType = language;
    EXPECT_EQ(SizeText(1'500'000), megabytes);
    EXPECT_EQ(SizeText(500), bytes);
    EXPECT_EQ(ProgressLine(12'939'428, 28'730'982), progress);
    // The dialog asks whether to download, under the size.
    const std::string question = Translated(SizeQuestion(1'500'000));
    EXPECT_THAT(question, testing::HasSubstr(megabytes));
    EXPECT_THAT(question, testing::EndsWith("?"));
  }
}

class Download : public FlowTest {
 protected:
  // Without cached files and without the timestamp, each test starts as a first download. The
  // short pauses let failing tries reach the dialog in about two seconds.
  Download() {
    files::Delete(CacheFolder());
    prefs::DeleteKey(kKey);
    DownloadAssrts::pacing = {.firstPause = 0.25f, .longestPause = 1, .giveUpAfter = 2};
  }
  // The pacing is static and would otherwise reach into the tests that follow.
  ~Download() override { DownloadAssrts::pacing = {}; }

  // Replaces the server's own list. Two addresses become file0 and file1, both with the given
  // size, which need not be the size that the address really serves; tests of wrong lengths rely
  // on that.
  void Offer(const Lines& addresses, int64_t fileSize = 4, const char* timestamp = "2026-01-01 00:00:00") {
    std::string list;
    for (size_t i = 0; i < addresses.size(); ++i) {
      list += fmt::format(R"({}{{"assetID":"file{}","fileURL":"{}","fileSize":{}}})", i ? "," : "", i, addresses[i],
                          fileSize);
    }
    server.Inject("asset/get",
                  Fault::Answer(200, fmt::format(R"({{"timestamp":"{}","assets":[{}]}})", timestamp, list)));
  }
  void OpenQuestion() {
    LaunchToTitle();
    Ask();
  }
  void Ask() {
    screens::Load("DownloadAssets");
    game.UntilVisible("Dialog/Yes");
    game.Wait(30);
  }
  // From the title, on to a download that does not end well.
  void ExpectToldAfterTrying(const std::string& says) {
    Ask();
    Accept();
    game.UntilVisible("TryAgain/Yes");
    EXPECT_EQ(game.TextOf("TryAgain/Text"), says);
  }
  // Valid only once the question is up, since the list arrives with the answer to asset/get.
  static int64_t Total() {
    int64_t total = 0;
    for (const auto& asset : QARVMainSystem::assetGet->assets) total += asset.fileSize;
    return total;
  }
  // The question of the download names `bytes`.
  void ExpectAskedFor(int64_t bytes) {
    game.UntilVisible("Dialog/Yes");
    // The colon before and the line break after pin the whole figure, so that 1.43 MB is not found
    // inside 21.43 MB.
    EXPECT_THAT(game.TextOf("YesNoSmall/Body/Text"), testing::HasSubstr(": " + SizeText(bytes) + "\n"));
  }
  // A visit whose question names `bytes`, and that fetches them and goes home.
  void FetchAskedFor(int64_t bytes) {
    server.ClearRequests();
    screens::Load("DownloadAssets");
    ExpectAskedFor(bytes);
    game.Tap("Dialog/Yes");
    game.UntilScreen("MyPage");
  }
  // A visit that asks for so many asset lists and finds nothing to fetch.
  void ExpectNothingFetched(size_t lists) {
    server.ClearRequests();
    screens::Load("DownloadAssets");
    // The visit may start from MyPage itself. Without a frame in between, the wait for that screen
    // could be met by the one being left.
    game.Wait();
    game.UntilScreen("MyPage");
    EXPECT_THAT(server.Requests("asset/get"), testing::SizeIs(lists));
    EXPECT_THAT(server.Requests("assets/*"), testing::IsEmpty());
  }
  // An unknown name fails the test and gives 0, so the mistake shows at its source and not only as
  // a wrong size later.
  static int64_t SizeOf(const std::string& assetID) {
    for (const auto& asset : QARVMainSystem::assetGet->assets) {
      if (asset.assetID == assetID) return asset.fileSize;
    }
    ADD_FAILURE() << assetID << " is not listed";
    return 0;
  }
  // From here on frames pass while requests run.
  void Accept() {
    // The lowered patience stays in force after the call; a test that needs another value sets it
    // again.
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
    // The number of files must match as well, so a partial file left behind fails here even when
    // each listed file is whole.
    EXPECT_EQ(files::List(CacheFolder()).size(), QARVMainSystem::assetGet->assets.size());
    EXPECT_EQ(prefs::GetString(kKey), QARVMainSystem::assetGet->timestamp);
  }

  // What lies in the cache under names that are not yet a cache name.
  static int64_t PartialBytes() {
    int64_t bytes = 0;
    for (const std::string& file : files::List(CacheFolder())) {
      // A partial file may be renamed between the listing and the question for its size, and then
      // counts as nothing.
      if (file.find("/.partial-") != std::string::npos) bytes += files::Size(file).value_or(0);
    }
    return bytes;
  }
  // Linux gives this figure in kilobytes. It is the highest use so far and never falls, so a
  // difference between two readings shows only growth beyond the earlier peak.
  static int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_maxrss} * 1024;
  }

  // Each language has a timestamp under a key of its own; this is the one for English, in which
  // the tests start.
  static constexpr const char* kKey = "qarv_timestamp_en";
};

TEST_F(Download, FillsTheCacheOnceWhileTheGaugeMoves) {
  OpenQuestion();
  EXPECT_EQ(Wire(), (Lines{"time/get", "app/version/get", "asset/get?platform=android&lang=en"}));
  const Handle<GaugeMaskScript> gauge = FindComponent<DownloadAssrts>()->gaugeMaskScript;
  Accept();
  game.Until([&] { return gauge->value > 0 && gauge->value < 1; }, "a gauge under way");
  ExpectComplete();
  // The platform ending plays no part in the cache name, so a file is found with it or without it.
  EXPECT_EQ(CacheFileOf("bgm01_android"), CacheFileOf("bgm01"));

  // Called for its side effect: it forgets the requests so far, so the count below is that of the
  // second visit alone.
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
  // The outdated version stops the first pass before it asks for the list. After OK the sequence
  // begins again at time/get, so asset/get appears once.
  EXPECT_EQ(Wire(), (Lines{"time/get", "app/version/get", "time/get", "app/version/get",
                           "asset/get?platform=android&lang=en"}));
}

TEST_F(Download, NoQuits) {
  OpenQuestion();
  game.Tap("Dialog/No");
  game.Until(QuitRequested);
  ExpectUnfinished("bgm01");
}

// Each ends in a dialog that says why, and the first visit after the fault has gone completes the download.
TEST_F(Download, AFaultEndsInADialogThatSaysWhyAndTheNextVisitCompletes) {
  constexpr const char* kRefused = "The server refused to send a file.\nPlease try again later.";
  constexpr const char* kIncomplete = "A file arrived incomplete.\nPlease try again later.";
  constexpr const char* kUnreachable = "The server cannot be reached.\nPlease check the connection and try again.";
  // A 404 or 403 is a refusal and is final for the visit. A 502 comes from something in front of
  // the server and counts as unreachable, which is worth another try, as is a file that arrives
  // too short.
  const std::tuple<const char*, Fault, const char*> cases[] = {
      {"withheld", Fault::Answer(404), kRefused},
      {"forbidden", Fault::Answer(403, "<html>no</html>"), kRefused},
      {"a proxy's page", Fault::Answer(502, "<html><body>Bad Gateway</body></html>"), kUnreachable},
      {"cut short", Fault::DropAfter(), kIncomplete},
      {"shorter than listed", Fault::Garble(), kIncomplete},
  };
  LaunchToTitle();
  for (const auto& [what, fault, says] : cases) {
    SCOPED_TRACE(what);
    // The fault has to hold for each request, or the second try would succeed and no dialog would
    // come.
    server.Inject("assets/bg01_android", fault, server::kAlways);
    ExpectToldAfterTrying(says);
    ExpectUnfinished("bg01");
    // Read as "one request if and only if refused": a refusal must not be tried again, and the
    // other faults must be.
    EXPECT_EQ(server.Requests("assets/bg01_android").size() == 1, std::string(says) == kRefused);
    game.Tap("TryAgain/No");
    game.UntilScreen("Top");
    server.ClearFaults();
    server.ClearRequests();
  }
  // What was whole before is kept, and the question names what remains.
  screens::Load("DownloadAssets");
  ExpectAskedFor(SizeOf("bg01_android"));
  game.Tap("Dialog/Yes");
  ExpectComplete();
  // The other files came whole during the failed visits and were kept although no timestamp was
  // stored, so just the one is fetched.
  EXPECT_EQ(server.Requests("assets/*").size(), 1);
}

TEST_F(Download, AFaultsDialogReadsWellInEveryLanguage) {
  LaunchToTitle();
  for (const int language : {Config::kJapanese, Config::kGerman, Config::kFrench}) {
    SCOPED_TRACE(language);
    Config::languageType = language;
    // The three faults bring up the three different messages: refused, unreachable and incomplete.
    // With three languages that makes nine dialogs.
    for (const Fault& fault : {Fault::Answer(404), Fault::Answer(502), Fault::DropAfter()}) {
      server.Inject("assets/bg01_android", fault, server::kAlways);
      Ask();
      Accept();
      game.UntilVisible("TryAgain/Yes");
      game.Wait(30);
      EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
      game.Tap("TryAgain/No");
      game.UntilScreen("Top");
      server.ClearFaults();
    }
  }
}

TEST_F(Download, AFileLongerOrShorterThanListedIsNotKept) {
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = "data"}; });
  // The server sends four bytes. Listed as three, the file is too long; listed as five, it is too
  // short.
  const std::pair<int, const char*> cases[] = {
      {3, "The server cannot be reached.\nPlease check the connection and try again."},
      {5, "A file arrived incomplete.\nPlease try again later."},
  };
  for (const auto& [listed, says] : cases) {
    SCOPED_TRACE(listed);
    Offer({server.Origin() + "/files/one"}, listed);
    // The game is launched once; the second round starts from the title to which the answer No
    // leads back. The list must be offered anew each time, because clearing the faults removes it.
    if (listed == 3) LaunchToTitle();
    ExpectToldAfterTrying(says);
    ExpectUnfinished("file0");
    game.Tap("TryAgain/No");
    game.UntilScreen("Top");
    server.ClearFaults();
  }
}

TEST_F(Download, TriesBackOffAndThePlayerIsToldWithinHalfAMinute) {
  DownloadAssrts::pacing = {};
  server.Inject("assets/bg01_android", Fault::Answer(502), server::kAlways);
  OpenQuestion();
  Accept();
  // When each request for the file left, and when the dialog came, in seconds from the first.
  std::vector<double> asked;
  double told = 0;
  // For 80 seconds the player taps Try again the moment it appears. That is the hardest case for
  // the limit on requests checked at the end.
  for (const double end = frame::RealSeconds() + 80; frame::RealSeconds() < end; game.Wait()) {
    if (server.Requests("assets/bg01_android").size() > asked.size()) asked.push_back(frame::RealSeconds());
    if (game.CanTap("TryAgain/Yes")) {
      if (told == 0) told = frame::RealSeconds() - asked.front();
      game.TapAt(game.CentreOf("TryAgain/Yes"));
    }
  }
  // The checks below read the first five entries, so the test stops here if there are too few.
  ASSERT_GE(asked.size(), 6);
  // The pauses double: 1, 2, 4 and 8 seconds between the first five requests.
  for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(asked[i] - asked[i - 1], 1 << (i - 1), 0.2) << i;
  EXPECT_GT(told, 20);
  EXPECT_LE(told, 30);
  // Seen a frame late or early.
  for (size_t i = 12; i < asked.size(); ++i) EXPECT_GE(asked[i] - asked[i - 12], 60 - 0.05) << i;
  ExpectUnfinished("bg01");
}

TEST_F(Download, ASilentServerIsToldWithinHalfAMinuteToo) {
  DownloadAssrts::pacing = {};
  server.Inject("assets/bg01_android", Fault::Stall(), server::kAlways);
  OpenQuestion();
  Accept();
  game.Until([&] { return !server.Requests("assets/bg01_android").empty(); });
  const double asked = frame::RealSeconds();
  game.UntilVisible("TryAgain/Yes");
  EXPECT_EQ(game.TextOf("TryAgain/Text"), "The server cannot be reached.\nPlease check the connection and try again.");
  EXPECT_LE(frame::RealSeconds() - asked, 30);
  // The first silent request is given up and sent once more before the player is told, and both
  // together must fit into the half minute.
  EXPECT_EQ(server.Requests("assets/bg01_android").size(), 2);
  server.ClearFaults();
}

// The client's own limit on silence ends a try as a stall does, and the player hears of it in the same way.
TEST_F(Download, ASilentServerEndedByTheClientsTimeLimitIsToldToo) {
  // Its first failure tells the player, and only the client's limit can end it.
  DownloadAssrts::pacing = {.giveUpAfter = 0, .stallSeconds = 1000};
  // The limit of one second belongs to the client, while the screen's own limit of 1000 seconds is
  // out of reach. The setting is shared by all requests, so it is put back as soon as the dialog
  // is up.
  http::Configure({.connectSeconds = 1, .silentSeconds = 1});
  server.Inject("assets/bg01_android", Fault::Stall(), server::kAlways);
  OpenQuestion();
  Accept();
  game.UntilVisible("TryAgain/Yes");
  http::Configure({});
  EXPECT_EQ(game.TextOf("TryAgain/Text"), "The server cannot be reached.\nPlease check the connection and try again.");
  EXPECT_EQ(server.Requests("assets/bg01_android").size(), 1);
  server.ClearFaults();
}

TEST_F(Download, AFullDiskIsToldBeforeAnythingIsFetched) {
  // The cache folder becomes a small file system of its own. Where the system does not permit
  // that, the test is skipped and does not fail.
  const SmallDisk disk(CacheFolder(), 64);
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  OpenQuestion();
  const int64_t total = Total();
  game.Tap("Dialog/Yes");
  game.UntilVisible("TryAgain/Yes");
  // Nothing has been written since the screen looked, so the free space measured here is the
  // figure in the dialog.
  EXPECT_EQ(game.TextOf("TryAgain/Text"),
            fmt::format("There is not enough free space.\nThe download needs {},\nand {} is free.\nPlease make room "
                        "and try again.",
                        SizeText(total), SizeText(*files::FreeSpace(CacheFolder()))));
  EXPECT_EQ(server.Requests("assets/*").size(), 0);

  // The disk grows under the open dialog, so the second try has to measure the space again.
  disk.Resize(64 << 10);
  game.Tap("TryAgain/Yes");
  ExpectComplete();
}

TEST_F(Download, ADiskThatFillsUpOnTheWayIsToldToo) {
  const SmallDisk disk(CacheFolder(), 24 << 10);
  if (!disk.Refused().empty()) GTEST_SKIP() << disk.Refused();
  // One file that never arrives holds the download open, past the check for room at its start, so
  // that the disk can be filled in the middle.
  server.Inject("assets/bgm01_android", Fault::Stall());
  OpenQuestion();
  Accept();
  game.Until([&] { return !server.Requests("assets/bgm01_android").empty(); });
  const std::string filler = CacheFolder() + "/filler";
  // Leaves 4096 bytes free, too few for the file that is released next.
  files::Write(filler, std::string(*files::FreeSpace(CacheFolder()) - 4096, 'x'));
  server.ClearFaults();
  game.UntilVisible("TryAgain/Yes");
  EXPECT_THAT(game.TextOf("TryAgain/Text"), testing::StartsWith("There is not enough free space."));
  ExpectUnfinished("bgm01");

  // The filler lies in the cache folder, so it must go before the files there are counted, and not
  // just to make room.
  files::Delete(filler);
  game.Tap("TryAgain/Yes");
  ExpectComplete();
}

// How the message begins; both tests of the limit look for it.
constexpr const char* kSizeLimit = "The system limits the size of the files";

// Needs no file system of its own: the process may write no file longer than a limit, so the disk takes no more
// bytes while it still reports room. That is no lack of room, and trying again would meet the same limit.
TEST_F(Download, ALimitOnTheSizeOfFilesIsToldAsSuch) {
  constexpr int64_t kSize = 256 << 10;
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = std::string(kSize, 'x')}; });
  Offer({server.Origin() + "/files/one"}, kSize);
  OpenQuestion();
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // The limit is a quarter of the file, 64 KB of 256. The hard limit keeps its value, since a
  // process without privileges could not raise it again.
  const rlimit full{kSize / 4, room.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Accept();
  game.UntilVisible("TryAgain/Yes");
  // The limit holds for the whole process, test output included, so it is lifted before anything
  // else is written.
  setrlimit(RLIMIT_FSIZE, &room);
  EXPECT_THAT(game.TextOf("TryAgain/Text"), testing::StartsWith(kSizeLimit));
  // A single request: the same limit would stop a second try just as surely.
  EXPECT_EQ(server.Requests("files/*").size(), 1);
  ExpectUnfinished("file0");
  EXPECT_EQ(PartialBytes(), 0);

  game.Tap("TryAgain/Yes");
  ExpectComplete();
}

// The same limit on a game of its own, which the limit's signal would end unless the game ignores it.
TEST_F(Download, AFileSizeLimitIsToldAsSuchAndEndsNothing) {
  // 1,048,576 / 4 / 512 makes a limit of 512 blocks, or 256 KB, for the game that is started
  // below.
  constexpr int64_t kSize = 1 << 20;
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = std::string(kSize, 'x')}; });
  Offer({server.Origin() + "/files/one"}, kSize);
  // In blocks of 512 bytes: a quarter of the file.
  const DriveResult run =
      Drive(home.Path(), "until screen Top\ntap Start\ntap Dialog/Yes\nuntil visible TryAgain/Yes\nlook\n", "",
            fmt::format("ulimit -f {}", kSize / 4 / 512));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, testing::HasSubstr(kSizeLimit));
  EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("There is not enough free space.")));
  ExpectUnfinished("file0");
}

TEST_F(Download, TheNextVisitCompletesWhatWasLeft) {
  server.Inject("assets/bgm01_android", Fault::Stall());
  OpenQuestion();
  Accept();
  game.Until([&] { return !server.Requests("assets/bgm01_android").empty(); });
  // Leaving the screen while a file is still on its way abandons the transfer. Nothing may appear
  // under its cache name, and the timestamp stays unset.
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
  // The host sends half of the file and holds back the rest until it is released, which gives the
  // test a steady point to measure at.
  StreamingHost host(kSize);
  Offer({host.Url()}, kSize);
  OpenQuestion();
  const Handle<GaugeMaskScript> gauge = FindComponent<DownloadAssrts>()->gaugeMaskScript;
  // Taken after the question is up, so the cost of launching the game is not counted against the
  // download.
  const int64_t before = PeakMemory();
  Accept();
  game.Until([] { return PartialBytes() >= kSize / 2; }, "half of the file on disk");
  // The progress reaches the frame from the transfer's thread, which a busy machine may hold back a little.
  game.Until([&] { return gauge->value >= 0.4f; }, "the gauge at half");
  EXPECT_NEAR(gauge->value, 0.5, 0.1);
  // 32 MB have arrived by now and the peak may have grown by less than 16 MB, so the file cannot
  // have been gathered in memory.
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
  // Half of the file lies on disk, but under a partial name, so the next start cannot take it for
  // the whole.
  EXPECT_EQ(PartialBytes(), kSize / 2);
  ExpectUnfinished("file0");

  host.Release();
  OpenQuestion();
  game.Tap("Dialog/Yes");
  // The count of files in here also shows that the partial file of the killed run has been cleared
  // away.
  ExpectComplete();
}

TEST_F(Download, TenRunAtOnceAndASilentOneIsAskedForAgain) {
  DownloadAssrts::pacing = {};
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = "data"}; });
  // Twelve files are offered and the first ten requests fall silent, so ten are pending and two
  // have to wait for a place.
  server.Inject("files/*", Fault::Stall(), 10);
  Offer(Lines(12, server.Origin() + "/files/one"));
  OpenQuestion();
  Accept();
  game.Wait(120);
  EXPECT_EQ(http::Pending(), 10);
  game.networkPatience = 0;
  // Twenty seconds of frames, long enough for the silent requests to be given up and sent again.
  game.Wait(20 * 60);
  game.networkPatience = 100;
  server.ClearFaults();
  ExpectComplete();
  // More requests than files: at least one silent file was asked for twice.
  EXPECT_GT(server.Requests("files/*").size(), 12);
}

TEST_F(Download, AFileOfAnEarlierListIsFetchedAgainHoweverWholeItLooks) {
  server.Mount("/files/", [](const server::Request&) { return server::Response{.body = "data"}; });
  Offer({server.Origin() + "/files/one"});
  OpenQuestion();
  game.Tap("Dialog/Yes");
  ExpectComplete();
  // Address and size are the same as before; only the timestamp is newer. That alone must make the
  // file count as old.
  Offer({server.Origin() + "/files/one"}, 4, "2026-02-01 00:00:00");
  Ask();
  game.Tap("Dialog/Yes");
  ExpectComplete();
  EXPECT_EQ(server.Requests("files/*").size(), 2);
}

// The repair fetches the damaged file alone, and asks for its size; the timestamps stay. The file has gone when the
// loading found it damaged; a kill between the note and the delete leaves it where it lay, and the note alone counts.
TEST_F(Download, ADamagedBundleIsDeletedAndFetchedAgainByTheNextDownload) {
  OpenQuestion();
  game.Tap("Dialog/Yes");
  ExpectComplete();
  const std::string timestamp = prefs::GetString(kKey);
  const int64_t size = SizeOf("bgm01_android");
  const std::string music = CacheFileOf("bgm01_android");
  // Both cases end with the damaged file noted, but only in the first has it been deleted. The
  // second leaves a file in place that the download must not accept just because it exists.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"found by the loading",
       [&] {
         files::Write(music, "not a bundle");
         screens::Load("DownloadAssets");
         game.Wait();
         game.UntilScreen("MyPage");
         EXPECT_FALSE(files::Exists(music));
       }},
      {"noted, then killed before the delete",
       [&] {
         ASSERT_TRUE(RepairList::Add(music));
         files::Write(music, "not a bundle");
       }},
  };
  for (const auto& [how, damage] : cases) {
    SCOPED_TRACE(how);
    damage();
    EXPECT_EQ(prefs::GetString(kKey), timestamp);

    // The question names the size of the one file, so the repair does not turn into a full
    // download.
    FetchAskedFor(size);
    EXPECT_THAT(server.Requests("assets/bgm01_android"), testing::SizeIs(1));
    EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
    EXPECT_NE(Bundle::Open(music), nullptr);
    EXPECT_EQ(prefs::GetString(kKey), timestamp);
    EXPECT_FALSE(RepairList().Concerns("en"));

    // Repaired for good: the next visit asks only for what changed.
    ExpectNothingFetched(1);
  }
}

// A damaged file that one language's whole list does not hold is of another language, and waits for that one.
TEST_F(Download, ADamagedFileOfAnotherLanguageIsFetchedAgainInThatLanguage) {
  OpenQuestion();
  game.Tap("Dialog/Yes");
  ExpectComplete();
  Config::languageType = Config::kGerman;
  Ask();
  const int64_t size = SizeOf("banner01_de_android");
  game.Tap("Dialog/Yes");
  game.UntilScreen("MyPage");
  ForgetDamagedDownload(CacheFileOf("banner01_de_android"));

  Config::languageType = Config::kEnglish;
  // Two lists: the one of changes, and the whole English list, which shows that the damaged file
  // is not an English one. The second visit no longer asks, so the note is settled for English but
  // kept for German.
  ExpectNothingFetched(2);
  ExpectNothingFetched(1);

  Config::languageType = Config::kGerman;
  FetchAskedFor(size);
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(1));
  EXPECT_TRUE(files::Exists(CacheFileOf("banner01_de_android")));
  // With its last entry repaired, the note itself is removed.
  EXPECT_FALSE(files::Exists(CacheFolder() + "/.repairs"));
}

// The first download in another language fetches only what that language lacks, since the files that every language
// shares are already here; one of those that waits for a repair is fetched all the same.
TEST_F(Download, ANewLanguageFetchesOnlyWhatItLacks) {
  const std::string built = server::BuiltContentFolder() + "/server/assets/";
  // What belongs to one language lies in a folder of that name on the server; the shared files lie
  // beside these folders.
  const auto ownSize = [&](const char* language) {
    int64_t bytes = 0;
    for (const std::string& file : files::List(built + language)) bytes += files::Size(file).value_or(0);
    return bytes;
  };
  OpenQuestion();
  const int64_t everything = Total();
  game.Tap("Dialog/Yes");
  ExpectComplete();

  Config::languageType = Config::kGerman;
  FetchAskedFor(ownSize("de"));
  // Guards the test's own data: if the German files were nearly everything, fetching them would
  // prove nothing about skipping the shared ones.
  EXPECT_LT(ownSize("de") * 10, everything);
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(2));
  EXPECT_THAT(server.Requests("assets/de/*"), testing::SizeIs(2));
  EXPECT_EQ(prefs::GetString("qarv_timestamp_de"), QARVMainSystem::assetGet->timestamp);
  ExpectNothingFetched(1);

  const std::string music = CacheFileOf("bgm01_android");
  ForgetDamagedDownload(music);
  Config::languageType = Config::kFrench;
  // Two French files and the shared one that awaits repair make the three requests below.
  FetchAskedFor(ownSize("fr") + files::Size(built + "bgm01_android").value_or(0));
  EXPECT_THAT(server.Requests("assets/*"), testing::SizeIs(3));
  EXPECT_THAT(server.Requests("assets/bgm01_android"), testing::SizeIs(1));
  EXPECT_NE(Bundle::Open(music), nullptr);
}

TEST_F(Download, ALocalAddressIsNeverRead) {
  files::Write(home / "secret", "data");
  // The file holds four bytes, just the size that is listed, so a wrong size cannot be what keeps
  // it out of the cache.
  Offer({"file://" + home / "secret"});
  LaunchToTitle();
  screens::Load("DownloadAssets");
  // The screen goes home without a question, and neither the file nor a timestamp is stored.
  game.UntilScreen("MyPage");
  ExpectUnfinished("file0");
}

}  // namespace
}  // namespace orchard
