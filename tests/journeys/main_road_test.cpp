// From an empty data folder to Ren's happy ending, by taps alone.
#include "core/qarv_main_system.h"
#include "core/settings.h"
#include "core/system_text_manager.h"
#include "drive/reader.h"
#include "drive/road_walk.h"
#include "drive/view.h"
#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "support/game_test.h"
#include "support/tls_front.h"

namespace orchard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// The walk drives the game that the base fixture owns, and the short methods hand on to it. Its
// arrived hook adds a check of the shown texts, which names the screen and lets the walk go on
// when it fails.
class MainRoad : public GameTest {
 protected:
  MainRoad() {
    walk.arrived = [](std::string_view screen) { EXPECT_THAT(view::TextFaults(), IsEmpty()) << "on " << screen; };
  }
  void Arrive(std::string_view screen) { walk.Arrive(screen); }
  void Go(std::string_view control, std::string_view screen) { walk.Go(control, screen); }
  Transcript Read(std::string_view control) { return walk.Read(control); }
  void PutAwayPopUps() { walk.PutAwayPopUps(); }

  RoadWalk walk{game};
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
  // Twelve backspaces from the end clear a name of up to twelve characters; a longer one would
  // leave letters before "Wren" and fail the check of firstName at the end.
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
  // Both counts are taken after the presents are received, so the differences checked at the end,
  // 2 gems and 4 tickets, leave out what the presents gave.
  const int gems = account.State().gems;
  const int tickets = QARVMainSystem::storyGauge;

  walk.RensFirstChapter([&](RoadWalk::Point point) {
    if (point == RoadWalk::Point::kFirstSceneRead) EXPECT_EQ(game.TextOf("Chapter/Affection"), "5");
    if (point == RoadWalk::Point::kRouteOffered) EXPECT_FALSE(game.Sees("Happy/Read"));
  });
  game.UntilText(TextOf(Etc().theStoryGreetedTheEnding));
  PutAwayPopUps();

  const server::Account state = account.State();
  // Matches a scenario read by exactly one route: ren_1_2 must hold route 2 and nothing else, so a
  // second route recorded for it would fail too.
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
  // One finish for each of the seven scenarios above. A finish sent twice would make the count
  // larger; the digest is kept among the side stories and does not count here.
  EXPECT_EQ(server.Requests("user/scenario/finish").size(), state.readRoutes.size());
}

TEST_F(MainRoad, APrologueThatComesBeforeTheDownloadEndsOnTheTitle) {
  // The first run is a game of its own on the same data folder and ends at the title. The launch
  // below goes on from what it stored, so the test stops here if that run failed.
  const DriveResult firstRun =
      Drive(home.Path(), "until screen PrivacyPolicy\ntap GoPrologue\nread\nuntil screen Top\n");
  ASSERT_EQ(firstRun.status, 0) << firstRun.output;
  game.Launch();
  ReadScenario(game);
  Arrive("Top");
  game.Tap("Start");
  Go("Dialog/Yes", "ChangeName");
}

TEST_F(MainRoad, PlaysThroughAnHttpsFrontWhoseAuthorityIsGivenInTheSettings) {
  // The front must outlive the play, and both the address and its authority are set before
  // StartAtHome, so that the requests from the launch on go through it.
  const TlsFront front(server.Origin());
  settings.apiURL = front.Origin() + "/api/";
  http::Configure({.authorityFiles = {front.AuthorityFile()}});
  StartAtHome();
  game.Tap("ReadOn");
  game.UntilScreen("Story");
  game.Tap("Chapter/Start");
  ReadScenario(game);
  game.UntilScreen("Story");
  // The story has moved on to the next scenario, and the single request shows that the finish was
  // not sent again.
  EXPECT_EQ(QARVMainSystem::scenarioStart->scenarioID, "ren_1_2");
  EXPECT_THAT(server.Requests("user/scenario/finish"), testing::SizeIs(1));
}

}  // namespace
}  // namespace orchard
