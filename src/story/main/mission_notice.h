// The notice of a new mission. What the finished scenario has to tell comes first: its tip and the affection it
// brought, so that the notice is the last word before the mini game that it points to.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object.h"

namespace orchard {

class MissionNotice : public Component {
 public:
  Handle<Object> announcement;

 private:
  void OnStart() override { Start(Tell()); }
  Routine<> Tell();
};

}  // namespace orchard
