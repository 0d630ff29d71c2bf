// Small keepers of an object's group alpha.
#pragma once

#include <functional>

#include "engine/graphics/canvas.h"

namespace orchard {

// Keeps a screen invisible until its pictures for the player's language are in place.
class CanvasGroupAutoLoadSceneAlpha : public Component {
 public:
  explicit CanvasGroupAutoLoadSceneAlpha(std::function<bool()> isLoading) : isLoading_(std::move(isLoading)) {}

 private:
  void OnCreate() override {
    canvasgroup_ = Owner().Get<GroupAlpha>();
    if (!canvasgroup_) canvasgroup_ = Owner().Add<GroupAlpha>();
    canvasgroup_->alpha = 0;
  }
  void OnUpdate() override {
    if (updated_ || isLoading_()) return;
    canvasgroup_->alpha = 1;
    updated_ = true;
  }

  std::function<bool()> isLoading_;
  Handle<GroupAlpha> canvasgroup_;
  bool updated_ = false;
};

// Holds the group alpha for other code to fade.
class GroupFade : public Component {
 public:
  Handle<GroupAlpha> canvasgroup;

 private:
  void OnStart() override { canvasgroup = Owner().Get<GroupAlpha>(); }
};

}  // namespace orchard
