// A technique from the server that registers a jump to its choice, plays the film and offers the map, by taps alone.
#include <algorithm>

#include "core/play/play_history.h"
#include "drive/reader.h"
#include "engine/scene/screens.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FindingTheWay : public GameTest {
 protected:
  void ReadTheTechnique() {
    StartAtHome([](server::AccountEditor& account) { account.SetHearts(20); });
    game.Tap("MyPage/Page/Tech");
    for (int card = 0; game.TextOf("Strip/Card/Title") != "Finding Your Way"; ++card) {
      ASSERT_LT(card, 5) << "the technique is not offered";
      game.Tap("Tech/Page/Strip/Next");
      game.Wait(30);
    }
    game.Tap("Tech/Page/Counter/Trade");
    game.Tap("Dialog/YesNo/Yes");
    game.Tap("Tech/Result/Read");
    ReadUntil(game, "first take in the whole");
  }

  void JumpToTheChoice() {
    game.Tap("TopBar/More");
    game.Tap("Tray/Panel/SelectJump");
    game.Tap("Dialog/Yes");
  }

  // Through the map to the library, and from the story to the album that holds it now.
  void GoToTheLibrary() {
    game.UntilScreen("Map");
    game.Tap("Map/Village/Point1");
    game.Tap("ConfirmBar/Go");
    EXPECT_THAT(ReadScenario(game), ElementsAre(HasSubstr("The library is in the east wing")));
    game.UntilScreen("ScenarioAlbum");
    const auto finished = server.Requests("user/sidestory/finish");
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0].Field("sideStoryID"), "tech_rooms");
  }
};

TEST_F(FindingTheWay, TheJumpLeadsToTheChoiceAndTheFilmToTheMap) {
  ReadTheTechnique();
  JumpToTheChoice();
  // Past the text that it stood at, straight to the choice.
  EXPECT_THAT(ReadScenario(game, Always(1)),
              ElementsAre(HasSubstr("first take in the whole"), "Julian: So, where shall we begin?",
                          "> The film first.", HasSubstr("The film, then.")));
  EXPECT_TRUE(
      std::ranges::any_of(PlayHistory::backlog, [](const auto& entry) { return entry.text == "選択肢スキップ"; }));
  game.UntilScreen("Movie");
  EXPECT_THAT(ReadScenario(game), ElementsAre(HasSubstr("Now you have the whole")));
  GoToTheLibrary();
}

TEST_F(FindingTheWay, ReadingOnToTheChoiceLeadsStraightToTheMap) {
  ReadTheTechnique();
  EXPECT_THAT(ReadScenario(game, Always(0)),
              ElementsAre(HasSubstr("first take in the whole"), HasSubstr("A map will do"),
                          "Julian: So, where shall we begin?", "> The map."));
  GoToTheLibrary();
}

}  // namespace
}  // namespace orchard
