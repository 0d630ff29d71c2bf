// The choice of whose story to follow.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class SelectCharacter : public Component {
 public:
  void ShowProloguePOP();
  void SetSelectCharacter(int no) { Start(Confirm(no)); }

 private:
  void OnStart() override;
  Routine<> Confirm(int no);
};

}  // namespace orchard
