// Components that make a loaded screen the active one when they start.
#pragma once

#include "engine/scene/screens.h"

namespace orchard {

class AwakeChangeSceneActive : public Component {
 public:
  std::string name;

 private:
  void OnStart() override { screens::SetActive(name); }
};

class ChangeActiveSceneStart : public Component {
 public:
  std::string sceneName;
  // Unloaded afterwards, unless empty.
  std::string unloadSceneName;

 private:
  void OnStart() override {
    screens::SetActive(sceneName);
    if (!unloadSceneName.empty()) screens::Unload(unloadSceneName);
  }
};

}  // namespace orchard
