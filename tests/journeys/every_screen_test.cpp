// Every registered screen and the main pop-ups, in each language: each comes up, reads well, takes input and leads on.
#include <set>

#include "core/settings.h"
#include "drive/tour.h"
#include "drive/view.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/input_gate.h"
#include "support/game_test.h"

namespace orchard {
namespace {

// The constructor sets the language before the test launches the game, so the launch and the whole
// tour run in it. Visit takes one stop through bringing up, text check, way out and leaving.
class EveryScreen : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  EveryScreen() { settings.firstLanguage = GetParam(); }

  void Visit(const tour::Stop& stop) {
    // A DriveError from any step is reported under the stop's name and ends this visit alone, so
    // one broken stop does not hide the faults of those after it.
    try {
      tour::BringUp(game, stop);
      EXPECT_THAT(view::TextFaults(stop.authoring), testing::IsEmpty()) << stop.name;
      if (!stop.wayOut.empty()) {
        EXPECT_TRUE(InputGate::IsOpen()) << stop.name;
        EXPECT_TRUE(game.CanTap(tour::WayOut(stop))) << stop.name << " has no way out at " << tour::WayOut(stop);
      }
      tour::Leave(game, stop);
      EXPECT_TRUE(InputGate::IsOpen()) << "input stays off after " << stop.name;
    } catch (const DriveError& error) {
      ADD_FAILURE() << stop.name << ": " << error.what();
    }
  }
};

TEST_P(EveryScreen, ComesUpReadsWellAndLeadsOnOrBack) {
  tour::PreparePlayer(server);
  game.Launch();
  GoHome(game);

  std::set<std::string> toured;
  for (const tour::Stop& stop : tour::Screens()) toured.emplace(stop.name);
  const std::vector<std::string> names = screens::Names();
  // Equality fails both ways: for a registered screen without a stop, and for a stop whose name is
  // not registered. The visits below still run after a mismatch.
  EXPECT_EQ(toured, std::set<std::string>(names.begin(), names.end())) << "every screen needs a stop on the tour";

  for (const tour::Stop& stop : tour::PopUps()) Visit(stop);
  for (const tour::Stop& stop : tour::Screens()) Visit(stop);
  for (const tour::Stop& stop : tour::LastPopUps()) Visit(stop);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Values("ja", "en", "de", "fr"));

}  // namespace
}  // namespace orchard
