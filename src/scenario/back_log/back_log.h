// The whole back log as one scrolling list, for a screen that prefers it to the window of three rows.
#pragma once

#include <functional>

#include "engine/toolkit/slider.h"

namespace orchard {

// Its object also carries a `GroupAlpha`, which hides the list until it has settled at the newest entry.
class BackLog : public Component {
 public:
  // Builds a row of that name, with the children "name", "text" and the button "voice".
  std::function<Object&(Object& parent, std::string name)> rowTemplate;
  Handle<Object> root;
  Handle<ScrollBar> scrollbar;

 private:
  void OnEnable() override;
  void OnFixedUpdate() override;

  bool scrollbarInit = false;
};

// Puts its scroll bar at the bottom whenever it is shown.
class BackLogScrollber : public Component {
  void OnEnable() override { Owner().Get<ScrollBar>()->SetValue(0); }
};

}  // namespace orchard
