// From an empty data folder to Ren's happy ending, by taps alone.
#include "core/dialog/my_dialog.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "drive/reader.h"
#include "drive/view.h"
#include "engine/scene/screens.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr int kWarmAnswer = 0;
constexpr int kCoolAnswer = 1;

class MainRoad : public GameTest {
 protected:
  void Arrive(std::string_view screen) {
    game.UntilScreen(screen);
    game.Wait(20);
    EXPECT_THAT(view::TextFaults(), IsEmpty()) << "on " << screen;
  }
  void Go(std::string_view control, std::string_view screen) {
    game.Tap(control);
    Arrive(screen);
  }
  Transcript Read(std::string_view control, int answer = kWarmAnswer) {
    game.Tap(control);
    return ReadScenario(game, Always(answer));
  }
  // Adverts, tips and gains, in whatever number they follow a scenario.
  void PutAwayPopUps() {
    for (int quiet = 0; quiet < 40; ++quiet) {
      game.Wait();
      if (MyDialog::shared->GetShowDialog()) quiet = 0;
      for (const char* control : {"SystemSheet/Accept", "Dialog/Close", "Dialog/OK", "Gain/OK"}) {
        if (!game.CanTap(control)) continue;
        game.TapAt(game.CentreOf(control));  // an advert may cover it at any moment
        quiet = 0;
      }
    }
  }
  void Refill(std::string_view control) {
    game.Tap(control);
    game.Tap("Refill/Use1");
    game.Tap("Dialog/Yes");
    game.Tap("Gain/OK");
  }
};

TEST_F(MainRoad, LeadsFromTheFirstLaunchToAHappyEnding) {
  game.Launch();
  Arrive("PrivacyPolicy");
  Read("GoPrologue");  // the digest
  Arrive("Top");
  game.Tap("Start");
  Read("Dialog/Yes");  // the download, then the prologue

  Arrive("ChangeName");
  game.Tap("FirstName");
  game.Key("end");
  for (int letter = 0; letter < 12; ++letter) game.Key("backspace");
  game.Type("Wren");
  game.Tap("Enter");
  Go("Dialog/Close", "Story");
  game.Tap("Dialog/Close");
  EXPECT_THAT(Read("Chapter/Start"), Contains(HasSubstr("Wren")));

  Arrive("SelectCharacter");
  game.Tap("Dialog/Close");
  game.Tap("Residents/Ren");
  Go("Dialog/Yes", "LoginBonus");
  Go("Close", "MyPage");
  PutAwayPopUps();
  game.Tap("Presents");
  game.Tap("ReceiveAll");
  PutAwayPopUps();
  game.Tap("PresentBox/Close");
  const auto account = server.NewestAccount();
  const int gems = account.State().gems;
  const int tickets = QARVMainSystem::storyGauge;

  Go("ReadOn", "Story");
  PutAwayPopUps();
  Read("Chapter/Start", kCoolAnswer);
  Arrive("Story");
  PutAwayPopUps();
  EXPECT_EQ(game.TextOf("Chapter/Affection"), "5");

  Go("Chapter/Start", "StorySelectRoute");
  EXPECT_FALSE(game.Sees("Happy/Read"));
  Refill("Happy/Refill");
  Read("Happy/Read", kCoolAnswer);
  Arrive("Story");
  PutAwayPopUps();

  Go("Chapter/Start", "StoryMissionAffection");
  Read("Gate/Read", kCoolAnswer);
  Arrive("MissionOccurrence");
  PutAwayPopUps();
  Go("Announcement/Close", "StoryMission");
  PutAwayPopUps();
  Refill("Gate/Refill");
  Arrive("MissionClear");
  Go("Announcement/Close", "Story");
  Read("Chapter/Start");

  Arrive("StorySelectEnd");
  PutAwayPopUps();
  Read("Happy/Read");
  Arrive("MyPage");
  game.UntilText(TextOf(Etc().theStoryGreetedTheEnding));
  PutAwayPopUps();

  const server::Account state = account.State();
  const auto route = [](int number) { return ElementsAre(number); };
  EXPECT_THAT(state.readRoutes,
              UnorderedElementsAre(Pair("prologue_1", route(1)), Pair("common_1", route(1)), Pair("ren_1_1", route(1)),
                                   Pair("ren_1_2", route(2)), Pair("ren_2_1", route(1)), Pair("ren_2_2", route(1)),
                                   Pair("ren_happy", route(1))));
  EXPECT_THAT(state.readSideStories, ElementsAre("main_digest_01"));
  EXPECT_EQ(state.firstName, "Wren");
  EXPECT_EQ(state.gems, gems - 2);
  EXPECT_EQ(account.ProgressIn("main_story_chara_1").storyPoints, 5 + 10 + 5 + 5 + 10);
  EXPECT_EQ(account.ProgressIn("main_story_chara_1").missionPoints, 100);
  EXPECT_EQ(QARVMainSystem::storyGauge, tickets - 4);
  EXPECT_EQ(server.Requests("user/scenario/finish").size(), state.readRoutes.size());
}

TEST_F(MainRoad, APrologueThatComesBeforeTheDownloadEndsOnTheTitle) {
  const DriveResult firstRun =
      Drive(home.Path(), "until screen PrivacyPolicy\ntap GoPrologue\nread\nuntil screen Top\n");
  ASSERT_EQ(firstRun.status, 0) << firstRun.output;
  game.Launch();
  ReadScenario(game);
  Arrive("Top");
  game.Tap("Start");
  Go("Dialog/Yes", "ChangeName");
}

}  // namespace
}  // namespace orchard
