// Shakes of the whole picture, and moves of the camera.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class ScreenMotions : public Component {
 public:
  // `action` is one of "ガクガク", "ガクガク大", "カメラガクガク" and "カメラ移動".
  Routine<> EnvAction(std::string tmp, std::string action);
  void Restore(Vec2 camera);

  Handle<Object> surface;
  Handle<Object> cameraLayer;

 private:
  Routine<> Shake(int amplitude, int frames);
  Routine<> MoveCamera(Vec2 target, int frames, bool eased);
};

}  // namespace orchard
