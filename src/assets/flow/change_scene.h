// Components that replace the screen as soon as they are created, without the switcher.
#pragma once

#include "engine/scene/screens.h"

namespace orchard {

class ChangeScene : public Component {
 private:
  void OnCreate() override { screens::Load("CharaList"); }
};

class ChangeScene2 : public Component {
 public:
  std::string scene;

 private:
  void OnCreate() override { screens::Load(scene); }
};

}  // namespace orchard
