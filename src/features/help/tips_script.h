// Shows one of several tips at a time.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class TipsScript : public Component {
 public:
  // At least one.
  std::vector<Handle<Object>> TipsList;
  int prevNo = -1;

  // Any tip but the one that is showing.
  void RandomShow();
  void ChangeTipsAdd() { Advance(1); }
  void ChangeTipsDec() { Advance(Count() - 1); }

 private:
  void OnCreate() override { Advance(1); }
  int Count() const { return static_cast<int>(TipsList.size()); }
  void Advance(int steps);
};

}  // namespace orchard
