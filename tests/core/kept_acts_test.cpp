#include "core/kept_acts.h"

#include "core/counters.h"
#include "core/road_test.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using server::Fault;

std::string PreferencesFile() { return folders::Preferences() + "/preferences.json"; }

class KeptActsTest : public RoadTest {
 protected:
  KeptActsTest() {
    account.SetGems(5);
    KeptActs::Load();
  }

  bool Run(Routine<bool> sending) {
    std::optional<bool> result;
    caller.Start(Await(std::move(sending), &result));
    PlayUntil([&] { return result.has_value(); });
    return *result;
  }

  static KeptActs::Act Refill() {
    KeptActs::Act act = KeptActs::New("user/stamina/add", Form{{"usePoint", "1"}});
    act.grants = true;
    return act;
  }

  // As the next start finds them.
  static void Restart() {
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
    KeptActs::Act report = KeptActs::New("user/scenario/finish", Form{{"scenarioID", "ren_1_1"}, {"route", "1"}});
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

}  // namespace
}  // namespace orchard
