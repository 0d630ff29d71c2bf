// The usual pair of panels: "Show" holds the controls, and "Hide" fades the screen out and leaves it.
#pragma once

#include "assets/panels/common_ui.h"

namespace orchard {

struct Panels {
  CommonUI& show;
  CommonUI& hide;

  // Fades out and goes to that screen.
  void LeaveFor(std::string scene) const;
};

// A backdrop belongs beneath them, on `parent`. "Hide" is also the cancel panel of "Show".
Panels BuildPanels(Object& parent, std::string nextscene, bool stopover = false);

}  // namespace orchard
