// Puts the frame rate back in force at every screen load, since the interface's animations count frames.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

class FrameManager : public Component {
 public:
  static FrameManager& Instance();

 private:
  void OnStart() override;

  static inline Handle<FrameManager> mInstance;
};

}  // namespace orchard
