// Closes a screen that was loaded beside another, and hands the active role back.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orchard {

class CommonSceneScript : public Component {
 public:
  // Unloads the active screen. Given a name, that screen becomes the active one afterwards.
  void ActiveSceneClose(std::string setActiveSceneName = "");

 private:
  void OnDestroy() override { HandBack(); }

  Routine<> Close();
  void HandBack();

  bool isProcessing_ = false;
  std::string setActiveSceneName_;
};

}  // namespace orchard
