// The hub between the game's flows: it reports what was played, fetches what comes next, and loads that screen.
#pragma once

#include <string>

#include "assets/flow/progress_screen.h"
#include "engine/scene/screens.h"

namespace orchard {

class Stopover : public ProgressScreen {
 public:
  // The destination. The hub may replace it while it works.
  static inline std::string nextScene;
  // The now-loading indicator stays visible on the next visit.
  static inline bool nowloading = false;
  // Clear it to keep the switcher's way back across the next visit.
  static inline bool isChangeSceneAsyncResetReturnScene = true;
  // The scenario engine sets it when a script has reached its end. Only then does a visit on the way to "Story" report
  // a main-story scenario and take its tickets.
  static inline bool scenarioEnded = false;

  Handle<Object> NowLoading;

  // Goes through the hub to `scene`.
  static void GoTo(std::string scene) {
    nextScene = std::move(scene);
    screens::Load("Stopover");
  }

 private:
  void OnStart() override;
  Routine<> StopOverFunc();
  Routine<> LoadDestination(ScreenLoad companion);
};

}  // namespace orchard
