// Hides the button that restores purchases, for a store that has no use for one, and centres its neighbour.
#pragma once

#include "ui/utilities/visibility.h"

namespace orchard {

// Sits above both buttons.
class PlatformDifference : public Component {
 public:
  Handle<Object> restorebutton;
  Handle<Object> closeButton;

 private:
  void OnStart() override {
    restorebutton = Owner().FindDeep("button_Restore");
    closeButton = Owner().FindDeep("button_sub_M_CLOSE");
    if (closeButton) closeButton->SetLocalPosition({0, -525});
    SetShown(restorebutton, false);
  }
};

}  // namespace orchard
