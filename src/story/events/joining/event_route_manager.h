// The choice of a route in the joined event.
#pragma once

#include "engine/text/text.h"
#include "story/events/joined_event.h"
#include "story/events/picture_carousel.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class EventRouteManager : public Component {
 public:
  // Lists every route at once, whatever the tab.
  bool isAll = false;
  Handle<Button> decideButton;
  Handle<Text> progressText;
  Handle<Object> progress;
  Handle<PictureCarousel> carousel;
  Handle<TabManager> tabManager;

  void DecideRoute();

 private:
  void OnStart() override;

  void InitCharaTab();
  void SetEventRouteList(int charaNo);
  void SetScoreText();

  std::vector<EventRouteStatus> scenarioStatusList;
};

}  // namespace orchard
