// The player's progress in the joined event, and leaving it.
#pragma once

#include "engine/text/text.h"
#include "story/events/joined_event.h"
#include "story/events/picture_carousel.h"

namespace orchard {

// Holds the parts that BuildEventData sets, all of which are needed before the component starts.
class EventData : public Component {
 public:
  Handle<Text> routeText;
  Handle<Text> pointText;
  Handle<Text> eventEndText;
  Handle<Text> progressText;
  Handle<PictureCarousel> carousel;

  void GoScenarioAlbum();
  void EventEnd() { Start(EventEndRoutine()); }
  // Passes no limit, so kNoPointLimit applies, whereas a gate passes what its scenario requires.
  void AddPoint() { RefillEventPoints(RefillType::EventMission); }

 private:
  void OnStart() override;
  void OnUpdate() override { TextUpdate(); }

  void SetEventRouteList();
  void TextUpdate();
  void SetScoreText();
  Routine<> EventEndRoutine();

  // In the order of the carousel's pages, one route for each, so that the page in view finds its
  // route.
  std::vector<EventRouteStatus> scenarioStatusList;
};

}  // namespace orchard
