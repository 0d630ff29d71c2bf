// Lets a layout keep one of its objects in step with the play.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace orchard {

class EveryFrame : public Component {
 public:
  explicit EveryFrame(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

 private:
  void OnLateUpdate() override { refresh_(); }

  std::function<void()> refresh_;
};

}  // namespace orchard
