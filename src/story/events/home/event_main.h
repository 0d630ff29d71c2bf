// The joined event's home: what comes next, the time left, the rewards, and the way into the next scenario.
#pragma once

#include "core/records/event.h"
#include "engine/text/text.h"
#include "story/events/picture_carousel.h"

namespace orchard {

class EventMain : public Component {
 public:
  Handle<Text> headLineText;
  Handle<Text> limitText;
  Handle<Text> limitTimeText;
  // The state of the reward in view: its time left, or whether it was earned or missed.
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
  void SetItemText(int page);
  Routine<> NextScenarioRoutine();
  void EnterStartedScenario();

  // In the order of the carousel's pages: the rewards first, then the routes' stories.
  std::vector<QARVMainSystem::EventStatusRewardResult> rewardResultList;
  std::vector<QARVMainSystem::EventStatusReadResult> readResultList;
};

}  // namespace orchard
