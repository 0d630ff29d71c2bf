// The joined event's home: what comes next, the time left, the rewards, and the way into the next scenario.
#pragma once

#include "engine/text/text.h"
#include "story/events/picture_carousel.h"

namespace orchard {

class EventMain : public Component {
 public:
  Handle<Text> headLineText;
  Handle<Text> limitText;
  Handle<Text> limitTimeText;
  // The state of the first reward.
  Handle<Text> itemText;
  Handle<PictureCarousel> carousel;
  // Shown when a following scenario needs mission points.
  Handle<Object> missionObj;

  void ALBUM();
  void NextScenarioStart() { Start(NextScenarioRoutine()); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void CreateItemList();
  Routine<> NextScenarioRoutine();
  void EnterStartedScenario();
};

}  // namespace orchard
