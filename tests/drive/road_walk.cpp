/*
 * Drives the game along the main road by tapping named controls and waiting for the screens they
 * lead to. Go and Read do the tapping, Arrive lets a screen come to rest and reports it, and
 * PutAwayPopUps clears what may cover the next control. RensFirstChapter strings these together in
 * a fixed order, each step relying on the screen that the one before left.
 */
#include "drive/road_walk.h"

#include <chrono>

#include "core/dialog/my_dialog.h"

namespace orchard {

void RoadWalk::Arrive(std::string_view screen) {
  game_.UntilScreen(screen);
  game_.Wait(20);
  if (arrived) arrived(screen);
}

void RoadWalk::Go(std::string_view control, std::string_view screen) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point tapped = Clock::now();
  game_.Tap(control);
  game_.UntilScreen(screen);
  // Taken before Arrive, so its 20 frames of rest and the `arrived` callback stay out of the
  // figure.
  if (screenChanged) screenChanged(std::chrono::duration<double, std::milli>(Clock::now() - tapped).count());
  Arrive(screen);
}

Transcript RoadWalk::Read(std::string_view control, int answer) {
  game_.Tap(control);
  return ReadScenario(game_, Always(answer));
}

void RoadWalk::Refill(std::string_view control) {
  for (const std::string_view step :
       {control, std::string_view("Refill/Use1"), std::string_view("Dialog/Yes"), std::string_view("Gain/OK")}) {
    game_.Tap(step);
  }
}

void RoadWalk::PutAwayPopUps() {
  // Ends only after an unbroken quiet stretch. A pop-up at 30 sets the count to 0, the loop makes
  // it 1, and 39 more quiet rounds must follow.
  for (int quiet = 0; quiet < 40; ++quiet) {
    game_.Wait();
    if (MyDialog::shared->GetShowDialog()) quiet = 0;
    for (const char* control : {"SystemSheet/Accept", "Dialog/Close", "Dialog/OK", "Gain/OK"}) {
      if (!game_.CanTap(control)) continue;
      game_.TapAt(game_.CentreOf(control));  // an advert may cover it at any moment
      quiet = 0;
    }
  }
}

void RoadWalk::RensFirstChapter(const std::function<void(Point)>& stop) {
  const auto look = [&](Point point) {
    if (stop) stop(point);
  };
  Go("ReadOn", "Story");
  PutAwayPopUps();
  Read("Chapter/Start", kCoolAnswer);
  Arrive("Story");
  PutAwayPopUps();
  look(Point::kFirstSceneRead);

  Go("Chapter/Start", "StorySelectRoute");
  look(Point::kRouteOffered);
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
  // No tap comes between: the refill itself leads on to this screen.
  Arrive("MissionClear");
  Go("Announcement/Close", "Story");
  Read("Chapter/Start");

  Arrive("StorySelectEnd");
  PutAwayPopUps();
  Read("Happy/Read");
  Arrive("MyPage");
}

}  // namespace orchard
