// Where the focus lies when a screen or panel opens.
#pragma once

#include "engine/toolkit/control.h"

namespace orchard {

// Focuses a start button, and again whenever nothing has the focus.
class SetFocusButton : public Component {
 public:
  Handle<Control> startfocus;
  // When not 0, the focus is set once more this long after the start.
  float delay_second = 0;

  void Setfocus(Control& bt) const { bt.Select(); }
  // Takes effect at the next enabling.
  void SetfocusValue(const Handle<Control>& bt) { startfocus = bt; }

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void Restore();
  Routine<> RestoreLater();

  Handle<Control> focus_;
  bool changefocus_ = false;
};

// Brings the player back to the button through which they left the extras menu.
class EXTRA : public Component {
 public:
  // An index into `returnFocusButtons`; -1 for none.
  static inline int returnfocus = -1;

  std::vector<Handle<Button>> returnFocusButtons;

  static void SetReturnFocus(int index) { returnfocus = index; }

 private:
  void OnStart() override;
};

}  // namespace orchard
