// Turns the screen into a PNG file.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace orchard {

// Deletes an older `file` and has `owner` write the new one at the end of the frame. False when it is still not there
// after five seconds.
Routine<bool> CaptureScreen(Handle<Component> owner, std::string file);

// Captures the screen once, shortly after it was created, and then removes itself.
class ScreenCapture : public Component {
 public:
  static constexpr double wakeUpTime = 0.2;

  std::string Filename = "a.png";
  // Called when the capture has begun.
  std::function<void()> ResultHandler;

 private:
  void OnCreate() override;
  Routine<> Take();
};

}  // namespace orchard
