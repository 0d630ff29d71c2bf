// Hands a picture of the screen to the phone's share sheet.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

class ShareController : public Component {
 public:
  void Share() { Start(ShareRoutine()); }

 private:
  Routine<> ShareRoutine();
};

}  // namespace orchard
