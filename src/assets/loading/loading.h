// The loading sequence. Its first pass leads from the launch to the title; every later one opens what was downloaded
// and leads home.
#pragma once

#include <string>

#include "assets/flow/progress_screen.h"

namespace orchard {

class Loading : public ProgressScreen {
 private:
  void OnCreate() override;
  void OnStart() override { Start(StartLoad()); }

  Routine<> StartLoad();
  // Each gives the screen that follows.
  Routine<std::string> FirstPass();
  Routine<std::string> SecondPass();
  // Shows the open loads until they have ended, then fetches the status and the notices.
  Routine<bool> ProgressAndStatus();
};

}  // namespace orchard
