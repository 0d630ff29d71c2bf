// Components that act on the pad's direction while their control has the focus.
#pragma once

#include <functional>

#include "engine/toolkit/events.h"
#include "ui/pad/pad_input.h"

namespace orchard {

// Keeps the last direction for a setting's control, which gets it once.
class MyButtonSliderEvent : public Component, public ControlListener {
 public:
  Vec2 GetMove() { return std::exchange(move_, {}); }

  void OnMove(Direction) override { move_ = PadDirection(); }
  void OnDeselect() override { move_ = {}; }

 private:
  Vec2 move_;
};

// Moving outwards from a page button of the replay room turns the page.
class ChangePageButtonEvent : public Component, public ControlListener {
 public:
  struct Pages {
    std::function<int()> GetScenarioPage;
    std::function<int()> GetScenarioPageMax;
    std::function<void(int step)> AddScenarioPage;
  };

  Pages sceneReplayRoom;
  bool isLeft = false;
  bool isRight = false;

  void OnMove(Direction) override {
    const float x = PadDirection().x;
    const int page = sceneReplayRoom.GetScenarioPage();
    if (isLeft && x < 0 && page >= 1) sceneReplayRoom.AddScenarioPage(-1);
    if (isRight && x > 0 && page < sceneReplayRoom.GetScenarioPageMax()) sceneReplayRoom.AddScenarioPage(1);
  }
};

}  // namespace orchard
