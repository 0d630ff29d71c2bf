#include "core/kept_acts.h"

#include <fmt/format.h>

#include "core/counters.h"
#include "core/road_test.h"
#include "core/server_clock.h"
#include "engine/base/clock.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "server/accounts/account_store.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using server::Fault;

std::string PreferencesFile() { return folders::Preferences() + "/preferences.json"; }
std::string ActsFile() { return folders::Preferences() + "/kept-acts.json"; }

class KeptActsTest : public RoadTest {
 protected:
  KeptActsTest() {
    account.SetGems(5);
    KeptActs::Load();
  }

  // The device's clock goes `error` away from the true time, which the server's keeps.
  void SetClockError(TimeSpan error) {
    game.SetClock(clock::LocalNow() + (error - (clock::UtcNow() - game.TrueUtc())));
  }

  bool Run(Routine<bool> sending) {
    std::optional<bool> result;
    caller.Start(Await(std::move(sending), &result));
    PlayUntil([&] { return result.has_value(); });
    return *result;
  }

  static KeptActs::Act Refill() {
    return KeptActs::New("user/stamina/add", Form{{"usePoint", "1"}}, KeptActs::Kind::kGrant);
  }

  // As the next start finds them.
  static void Restart() {
    ServerClock::Forget();
    prefs::Reload();
    StoryGaugeSet(prefs::GetInt(keys::kStoryGauge, storyGaugeMax));
    MiniGameGaugeSet(prefs::GetInt(keys::kMinigameGauge, miniGameGaugeMax));
    KeptActs::Load();
  }

 private:
  static Routine<> Await(Routine<bool> sending, std::optional<bool>* result) { *result = co_await std::move(sending); }
};

// A report's tickets go when it is kept; a kill that cut off their save takes them at the next start, still once.
TEST_F(KeptActsTest, TicketsAreTakenOnceWhereverAKillFalls) {
  for (const bool chargeSaved : {true, false}) {
    StoryGaugeSet(5);
    prefs::SaveNow();
    const std::string savedBefore = *files::Read(PreferencesFile());
    KeptActs::Act report =
        KeptActs::New("user/scenario/finish", Form{{"scenarioID", "ren_1_1"}, {"route", "1"}}, KeptActs::Kind::kReport);
    report.tickets = 2;
    ASSERT_TRUE(KeptActs::Keep(report));
    EXPECT_EQ(StoryGaugeGet(), 3);
    prefs::SaveNow();
    if (!chargeSaved) ASSERT_TRUE(files::Write(PreferencesFile(), savedBefore));
    Restart();
    EXPECT_EQ(StoryGaugeGet(), 3) << chargeSaved;
    prefs::SaveNow();
    Restart();
    EXPECT_EQ(StoryGaugeGet(), 3) << chargeSaved;
    Run(KeptActs::SendAll(NOTIFY));
    EXPECT_EQ(KeptActs::Count(), 0);
  }
}

// A grant whose answer was saved with its mark is done: the next start drops it unsent. One whose save was lost is
// sent again with its key, and the server answers as before without charging again.
TEST_F(KeptActsTest, AGrantIsSentAgainOnlyUntilItsSaveWithItsMarkSucceeded) {
  MiniGameGaugeSet(0);
  prefs::SaveNow();
  const KeptActs::Act lost = Refill();
  ASSERT_TRUE(KeptActs::Keep(lost));
  const std::string savedBefore = *files::Read(PreferencesFile());
  ASSERT_TRUE(Run(KeptActs::Send(lost.key, YESNO)));
  EXPECT_EQ(miniGameGauge, miniGameGaugeMax);
  EXPECT_EQ(KeptActs::Count(), 0);

  // The kill came after the answer and before any save: the act is back, the stamina is not.
  prefs::SaveNow();
  ASSERT_TRUE(files::Write(PreferencesFile(), savedBefore));
  ASSERT_TRUE(KeptActs::Keep(lost));
  Restart();
  EXPECT_EQ(miniGameGauge, 0);
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(miniGameGauge, miniGameGaugeMax);
  EXPECT_EQ(account.State().gems, 4);
  ASSERT_EQ(server.Requests("user/stamina/add").size(), 2);

  // The save with its mark succeeded and only the removal of the act was lost.
  const KeptActs::Act saved = Refill();
  ASSERT_TRUE(KeptActs::Keep(saved));
  ASSERT_TRUE(Run(KeptActs::Send(saved.key, YESNO)));
  ASSERT_TRUE(KeptActs::Keep(saved));
  prefs::SetString(keys::kKeptActsDone, saved.key);
  prefs::SaveNow();
  Restart();
  EXPECT_EQ(KeptActs::Count(), 0);
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 3);
  EXPECT_EQ(account.State().gems, 3);
}

// Neither an act that the server refuses nor one of another account is ever sent again.
TEST_F(KeptActsTest, ARefusedActAndAnotherAccountsAreDropped) {
  KeptActs::Act theirs = Refill();
  theirs.account = "another";
  ASSERT_TRUE(KeptActs::Keep(theirs));
  const KeptActs::Act refused = Refill();
  ASSERT_TRUE(KeptActs::Keep(refused));
  server.Inject("user/stamina/add", Fault::Answer(409, R"({"errors":"not enough gems"})"));
  EXPECT_FALSE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(KeptActs::Count(), 0);
  Restart();
  EXPECT_EQ(KeptActs::Count(), 0);
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 1);
  EXPECT_EQ(account.State().gems, 5);
}

// A gateway's page in JSON may have followed the act, which stays whatever the player answers, and whatever another
// call meets while the question waits.
TEST_F(KeptActsTest, AnActMetByAGatewaysJsonPageStaysWhateverAnotherCallMeets) {
  const KeptActs::Act refill = Refill();
  ASSERT_TRUE(KeptActs::Keep(refill));
  server.Inject("user/stamina/add", Fault::Answer(504, R"({"message": "Endpoint request timed out"})"));
  std::optional<bool> sent;
  caller.Start([](Routine<bool> sending, std::optional<bool>* result) -> Routine<> {
    *result = co_await std::move(sending);
  }(KeptActs::Send(refill.key, YESNO), &sent));
  game.Until([&] { return dialog.GetShowDialog(); });
  // A pause and resume asks the server's time meanwhile, and the server refuses that in its words.
  server.Inject("time/get", Fault::Answer(500, R"({"errors":"busy"})"));
  std::optional<Result> time;
  caller.Start([](Routine<Result> call, std::optional<Result>* result) -> Routine<> {
    *result = co_await std::move(call);
  }(MyWebRequest::Post("time/get", NONE), &time));
  game.Until([&] { return time.has_value(); });
  EXPECT_TRUE(time->Refused());
  dialog.DecideYESNO(false);
  game.Until([&] { return sent.has_value(); });
  EXPECT_FALSE(*sent);
  EXPECT_TRUE(KeptActs::IsKept(refill.key));
  Restart();
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 2);
  EXPECT_EQ(miniGameGauge, miniGameGaugeMax);
}

// A player may update with acts waiting: a file of the last version, which told a grant by a flag and a report by its
// tickets, is read with its kinds, and its acts are sent with their keys.
TEST_F(KeptActsTest, AFileOfTheLastVersionIsReadWithItsKinds) {
  const std::string account = KeptActs::New("user/status", {}).account;
  const std::string now = std::to_string((clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds() / 1000);
  const auto act = [&](const std::string& url, const std::string& form, const std::string& key, int tickets,
                       bool grants) {
    return fmt::format(R"({{"url":"{}","form":[{}],"key":"{}","account":"{}","tickets":{},"grants":{},"kept":{}}})",
                       url, form, key, account, tickets, grants, now);
  };
  ASSERT_TRUE(files::Write(
      ActsFile(), "[" + act("user/stamina/add", R"(["usePoint","1"])", "k-grant", 0, true) + "," +
                      act("user/sidestory/finish", R"(["sideStoryID","main_digest_01"])", "k-report", 1, false) + "," +
                      act("user/gacha/play", R"(["gachaID","box_all"])", "k-plain", 0, false) + "]"));
  StoryGaugeSet(5);
  MiniGameGaugeSet(0);
  prefs::SaveNow();
  Restart();
  ASSERT_EQ(KeptActs::Count(), 3);
  EXPECT_EQ(StoryGaugeGet(), 4) << "the report takes its ticket";
  EXPECT_TRUE(Run(KeptActs::Send("k-grant", NOTIFY)));
  EXPECT_EQ(miniGameGauge, miniGameGaugeMax);
  EXPECT_EQ(server.Requests("user/stamina/add").front().requestKey, "k-grant");

  std::vector<std::string> kinds;
  const Json written = Json::Parse(*files::Read(ActsFile())).value();
  for (const Json& kept : written.Items()) kinds.push_back(kept["kind"].AsText());
  EXPECT_THAT(kinds, testing::ElementsAre("report", "plain"));
  EXPECT_EQ(KeptActs::Waiting("user/sidestory/finish"), "k-report");
  EXPECT_EQ(KeptActs::Waiting("user/gacha/play"), "k-plain");
}

// A damaged file keeps every act that is whole in it, and is whole again at once: the acts are sent with their keys,
// and a kept report's tickets are taken once.
TEST_F(KeptActsTest, ADamagedFileKeepsEveryWholeAct) {
  std::vector<std::string> keys;
  for (const char* id : {"ren_1_1", "ren_1_2", "ren_1_3"}) {
    KeptActs::Act report =
        KeptActs::New("user/scenario/finish", Form{{"scenarioID", id}, {"route", "1"}}, KeptActs::Kind::kReport);
    report.tickets = 1;
    ASSERT_TRUE(KeptActs::Keep(report));
    keys.push_back(report.key);
  }
  const std::string whole = *files::Read(ActsFile());
  const size_t second = whole.find(keys[1]);
  ASSERT_NE(second, std::string::npos);
  StoryGaugeSet(5);
  // The first two took their tickets; a kill cut off the save of the third's.
  prefs::SetString(keys::kKeptActsDone, keys[0] + " " + keys[1]);
  prefs::SaveNow();
  const std::string savedPreferences = *files::Read(PreferencesFile());
  const struct {
    std::string bytes;
    std::vector<std::string> whole;
    int gauge;
  } cases[] = {
      {whole.substr(0, second) + "\"x" + whole.substr(second + 8), {keys[0], keys[2]}, 4},
      {whole.substr(0, second) + std::string(whole.size() - second - 20, '\0') + whole.substr(whole.size() - 20),
       {keys[0]},
       5},
      {"garbage" + whole.substr(1, whole.size() - 10), {keys[0], keys[1]}, 5},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.whole.size());
    ASSERT_TRUE(files::Write(PreferencesFile(), savedPreferences));
    ASSERT_TRUE(files::Write(ActsFile(), damaged.bytes));
    logLines.clear();
    Restart();
    EXPECT_EQ(KeptActs::Count(), damaged.whole.size());
    EXPECT_TRUE(Logged("are damaged")) << testing::PrintToString(logLines);
    const auto repaired = Json::Parse(*files::Read(ActsFile()));
    ASSERT_TRUE(repaired && repaired->IsArray());
    EXPECT_EQ(repaired->Items().size(), damaged.whole.size());
    EXPECT_EQ(StoryGaugeGet(), damaged.gauge);
    prefs::SaveNow();
    Restart();
    EXPECT_EQ(StoryGaugeGet(), damaged.gauge);
  }

  ASSERT_TRUE(files::Write(PreferencesFile(), savedPreferences));
  ASSERT_TRUE(files::Write(ActsFile(), cases[0].bytes));
  Restart();
  Run(KeptActs::SendAll(NOTIFY));  // the server refuses finishes of scenarios never started here, and they go too
  std::vector<std::string> sent;
  for (const server::Request& request : server.Requests("user/scenario/finish")) sent.push_back(request.requestKey);
  EXPECT_EQ(sent, cases[0].whole);
  EXPECT_EQ(KeptActs::Count(), 0);
  EXPECT_EQ(StoryGaugeGet(), 4);
}

// A file that cannot be read is read again before the next write, so a passing fault loses none of it.
TEST_F(KeptActsTest, AnUnreadableFileIsReadAgainBeforeItIsWrittenOver) {
  const KeptActs::Act earlier = Refill();
  ASSERT_TRUE(KeptActs::Keep(earlier));
  files::Simulate({ActsFile(), EIO, 0});
  KeptActs::Load();
  EXPECT_EQ(KeptActs::Count(), 0);
  files::Simulate({});
  const KeptActs::Act later = Refill();
  ASSERT_TRUE(KeptActs::Keep(later));
  Restart();
  EXPECT_EQ(KeptActs::Count(), 2);
}

// An error that the server does not explain ("too many requests", a proxy's page) may not be a refusal: the act stays
// and the next try sends it with the same key.
TEST_F(KeptActsTest, AnActMetByAnUnexplainedErrorIsKept) {
  for (const int status : {429, 502}) {
    SCOPED_TRACE(status);
    const KeptActs::Act refill = Refill();
    ASSERT_TRUE(KeptActs::Keep(refill));
    server.Inject("user/stamina/add", Fault::Answer(status, "<html>try later</html>"));
    EXPECT_FALSE(Run(KeptActs::SendAll(NOTIFY)));
    EXPECT_EQ(KeptActs::Count(), 1);
    Restart();
    EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
    EXPECT_EQ(KeptActs::Count(), 0);
    EXPECT_EQ(server.Requests("user/stamina/add").back().requestKey, refill.key);
  }
  EXPECT_EQ(account.State().gems, 3);
}

// A gateway's page is no refusal, so the act stays kept even when the player chooses not to try again.
TEST_F(KeptActsTest, AnUnexplainedErrorDeclinedByThePlayerIsKept) {
  const KeptActs::Act refill = Refill();
  ASSERT_TRUE(KeptActs::Keep(refill));
  server.Inject("user/stamina/add", Fault::Answer(502, "<html><h1>502 Bad Gateway</h1></html>"));
  std::optional<bool> sent;
  caller.Start([](std::optional<bool>* sent, std::string key) -> Routine<> {
    *sent = co_await KeptActs::Send(key, YESNO);
  }(&sent, refill.key));
  PlayUntil([&] { return sent.has_value(); }, false);
  EXPECT_FALSE(*sent);
  EXPECT_EQ(KeptActs::Waiting("user/stamina/add"), refill.key);
  Restart();
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").back().requestKey, refill.key);
  EXPECT_EQ(account.State().gems, 4);
}

// The server knows a request key a day longer than the device keeps its act: an older act is never sent, and stays
// marked in the file, a kill notwithstanding, until the player has been told.
TEST_F(KeptActsTest, AnActOlderThanTheServerRemembersIsNeverSent) {
  for (const int days : {KeptActs::kMaxAgeDays - 1, KeptActs::kMaxAgeDays + 1}) {
    SCOPED_TRACE(days);
    ASSERT_TRUE(KeptActs::Keep(Refill()));
    // A report whose tickets were taken, and so bears its mark, ages all the same.
    KeptActs::Act report =
        KeptActs::New("user/sidestory/finish", Form{{"sideStoryID", "main_digest_01"}}, KeptActs::Kind::kReport);
    report.tickets = 1;
    ASSERT_TRUE(KeptActs::Keep(report));
    prefs::SaveNow();
    game.PassTime(TimeSpan::FromDays(days));
    Restart();
    const bool tooOld = days > KeptActs::kMaxAgeDays;
    EXPECT_EQ(KeptActs::Count(), 2);
    const std::vector<KeptActs::Act> expired = KeptActs::Expired();
    ASSERT_EQ(expired.size(), tooOld ? 2 : 0);
    if (tooOld) EXPECT_EQ(expired.front().kind, KeptActs::Kind::kGrant);
    EXPECT_EQ(KeptActs::IsWaiting(), !tooOld);
    Restart();
    EXPECT_EQ(KeptActs::Expired().size(), expired.size()) << "the player was not told yet";
    for (const KeptActs::Act& act : expired) KeptActs::Drop(act.key);
    EXPECT_TRUE(KeptActs::Expired().empty());
    EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
    EXPECT_EQ(KeptActs::Count(), 0);
  }
  EXPECT_TRUE(Logged("was kept for more than 30 days without an answer")) << testing::PrintToString(logLines);
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 1);
  EXPECT_EQ(server.Requests("user/sidestory/finish").size(), 1);
  EXPECT_EQ(account.State().gems, 4);
}

// The server charged a refill whose answer came back garbled. However the device's clock was set when it was kept and
// when it is sent again, its age is counted on the server's: one the server still remembers is sent and answered as
// before, an older one never, and each costs one gem.
TEST_F(KeptActsTest, AnActsAgeIsCountedOnTheServersClock) {
  struct Case {
    TimeSpan whenKept;  // the device's clock error
    TimeSpan whenSent;
    TimeSpan age;  // on the true clock, which the server keeps
    bool sent;
  };
  const TimeSpan window = TimeSpan::FromDays(KeptActs::kMaxAgeDays);
  const TimeSpan hour = TimeSpan::FromHours(1);
  const TimeSpan right = TimeSpan::FromHours(0);
  const TimeSpan behind = right - TimeSpan::FromHours(2);
  const Case cases[] = {
      {right, behind, window - hour, true},
      {right, behind, window + hour, false},
      {behind, right, window - hour, true},
      {TimeSpan::FromMinutes(5), behind, window + hour, false},
  };
  account.SetGems(10);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.age.TotalHours());
    const int gems = account.State().gems;
    const size_t sentBefore = server.Requests("user/stamina/add").size();
    ServerClock::Forget();
    SetClockError(test.whenKept);
    ASSERT_TRUE(Finish(MyWebRequest::Post("time/get", NONE)).answered);
    const KeptActs::Act refill = Refill();
    ASSERT_TRUE(KeptActs::Keep(refill));
    server.Inject("user/stamina/add", Fault::Garble());
    EXPECT_FALSE(Run(KeptActs::Send(refill.key, NOTIFY)));
    ASSERT_TRUE(KeptActs::IsKept(refill.key));

    game.PassTime(test.age);
    SetClockError(test.whenSent);
    Restart();
    EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
    EXPECT_EQ(server.Requests("user/stamina/add").size() - sentBefore, test.sent ? 2 : 1);
    EXPECT_EQ(KeptActs::Expired().size(), test.sent ? 0 : 1);
    EXPECT_EQ(account.State().gems, gems - 1);
    for (const KeptActs::Act& act : KeptActs::Expired()) KeptActs::Drop(act.key);
  }
}

// A refill kept before the run heard the server's time, on a device clock two days ahead that is put right later, is
// counted from when the server charged it: a day past the server's memory of its key, it is never sent again.
TEST_F(KeptActsTest, AnActKeptBeforeTheServersTimeWasKnownIsAgedOnTheServersClock) {
  ServerClock::Forget();
  SetClockError(TimeSpan::FromDays(2));
  const KeptActs::Act refill = Refill();
  ASSERT_TRUE(KeptActs::Keep(refill));
  server.Inject("user/stamina/add", Fault::Garble());
  EXPECT_FALSE(Run(KeptActs::Send(refill.key, NOTIFY)));
  game.PassTime(TimeSpan::FromDays(KeptActs::kMaxAgeDays + 1) + TimeSpan::FromHours(1));
  SetClockError(TimeSpan::FromHours(0));
  Restart();
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 1);
  EXPECT_EQ(KeptActs::Expired().size(), 1);
  EXPECT_EQ(account.State().gems, 4);
}

// A run that cannot learn the server's time knows no kept act's age but by the device's clock, which may be days
// behind: the act waits for a run that knows, and is then sent once.
TEST_F(KeptActsTest, AnActSentBeforeWaitsForTheServersTime) {
  const KeptActs::Act refill = Refill();
  ASSERT_TRUE(KeptActs::Keep(refill));
  server.Inject("user/stamina/add", Fault::Garble());
  EXPECT_FALSE(Run(KeptActs::Send(refill.key, NOTIFY)));
  Restart();
  // Each send asks it once more.
  server.Inject("time/get", Fault::Answer(502, "{}"), 2);
  EXPECT_FALSE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_TRUE(KeptActs::IsKept(refill.key));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 1);
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(server.Requests("user/stamina/add").size(), 2);
  EXPECT_EQ(account.State().gems, 4);
  EXPECT_EQ(KeptActs::Count(), 0);
}

// The server gives a kept answer again a day longer than the device may send its act, so that no resend ever finds it
// forgotten.
TEST(KeptActsWindow, TheServerRemembersADayLongerThanTheDeviceKeeps) {
  EXPECT_EQ(server::kAnswersKeptFor, (KeptActs::kMaxAgeDays + 1) * server::kDay);
}

// A report goes from the file only once the tickets that it took are on the disk, so that no kill between the two
// writes leaves a scenario that cost nothing.
TEST_F(KeptActsTest, AReportStaysUntilItsTicketsAreSaved) {
  StoryGaugeSet(5);
  prefs::SaveNow();
  files::Simulate({.folder = PreferencesFile(), .onWrite = ENOSPC});
  KeptActs::Act report =
      KeptActs::New("user/sidestory/finish", Form{{"sideStoryID", "main_digest_01"}}, KeptActs::Kind::kReport);
  report.tickets = 2;
  ASSERT_TRUE(KeptActs::Keep(report));
  EXPECT_EQ(StoryGaugeGet(), 3);
  Run(KeptActs::Send(report.key, NOTIFY));
  EXPECT_EQ(server.Requests("user/sidestory/finish").size(), 1);
  Restart();  // killed before the preferences could be written
  EXPECT_EQ(StoryGaugeGet(), 3);
  files::Simulate({});
  prefs::SaveNow();
  EXPECT_TRUE(Run(KeptActs::SendAll(NOTIFY)));
  EXPECT_EQ(KeptActs::Count(), 0);
  Restart();
  EXPECT_EQ(StoryGaugeGet(), 3);
}

}  // namespace
}  // namespace orchard
