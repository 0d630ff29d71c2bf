// Turns taps, keys and pad buttons into advances, and switches skip and auto.
#pragma once

#include "scenario/controls/auto_skip.h"

namespace orchard {

// `flag` and `tapflag` say that a control was pressed; without them the keys and the pad are asked.
class AdvanceInput : public Component {
 public:
  Handle<AutoSkip> autoskipscript;

  void SetLongTapFlag(bool flag) { longtapflag = flag; }
  static void CheckEnter(bool tapflag);
  void CheckLongPress();
  void CheckSkip(bool flag);
  void CheckAuto(bool flag);

 private:
  bool longtapflag = false;
  int presstime = 0;  // frames for which the advance has been held
};

}  // namespace orchard
