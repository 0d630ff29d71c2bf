// The choice between a route's happy and normal ending.
#pragma once

#include "engine/text/text.h"
#include "story/events/joined_event.h"
#include "story/events/picture_carousel.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class EventEndRoute : public Component {
 public:
  enum class Type {
    Share,    // a paged list for each kind of ending, which asks for no points
    Orchard,  // both endings side by side, each behind its points
  };

  struct EndingControls {
    Handle<Text> needPointText;
    Handle<Object> decideButton;
    // They stand in for the decide button while points are short.
    std::vector<Handle<Object>> gainButtons;
  };

  Type type = Type::Orchard;

  // For `Orchard`.
  Handle<ThumnailScript> thumnail;
  Handle<Text> currentEventPointText;
  EndingControls happy;
  EndingControls normal;

  // For `Share`.
  Handle<TabManager> tabManager;
  Handle<PictureCarousel> carousel;
  Handle<Object> needPoint;
  Handle<Text> needPointText;

  void DecideEnd();
  void DecideHappy() { Decide(kHappyStage); }
  void DecideNormal() { Decide(kNormalStage); }
  void AddPoint() { RefillEventPoints(RefillType::EventMission); }

 private:
  static constexpr int kHappyStage = 100;
  static constexpr int kNormalStage = 200;

  void OnStart() override;
  void OnUpdate() override;

  void UpdateButton();
  void SetEventRouteList(int stage);
  void SetScoreText();
  void Decide(int stage);
  Routine<> DecideRoutine(std::string scenarioID);

  std::vector<EventNextScenario> nextscenarioList;
};

}  // namespace orchard
