// The steps of the main road as a player takes them, shared by the journey test and the figures.
#pragma once

#include "drive/driver.h"
#include "drive/reader.h"

namespace orchard {

class RoadWalk {
 public:
  static constexpr int kWarmAnswer = 0;
  static constexpr int kCoolAnswer = 1;

  // Where Ren's first chapter stops for a look.
  enum class Point {
    kFirstSceneRead,  // back on the story screen after the first scene
    kRouteOffered,    // the route choice, before the happy route is bought
  };

  explicit RoadWalk(Driver& game) : game_(game) {}

  void Arrive(std::string_view screen);
  // Taps `control` and arrives at `screen`.
  void Go(std::string_view control, std::string_view screen);
  // Taps `control` and reads the scenario that it starts, always taking the same answer.
  Transcript Read(std::string_view control, int answer = kWarmAnswer);
  // Buys one refill with gems through the panel that `control` opens.
  void Refill(std::string_view control);
  // Adverts, tips and gains, in whatever number they follow a scenario.
  void PutAwayPopUps();

  // From the home screen through both routes, the affection gate and the mission to the happy ending and home again.
  void RensFirstChapter(const std::function<void(Point)>& stop = {});

  // Runs on each arrival, with the screen's name.
  std::function<void(std::string_view)> arrived;
  // Runs after each tap that changed the screen, with how long the change took in real milliseconds.
  std::function<void(double)> screenChanged;

 private:
  Driver& game_;
};

}  // namespace orchard
