// One quiz question and its choices.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/text/text.h"

namespace orchard {

class MiniGameMain : public Component {
 public:
  Handle<Text> question;
  // Each is a child of its button.
  Handle<Text> selection01;
  Handle<Text> selection02;
  Handle<Text> selection03;
  Handle<ChangeSceneAsync> changeSceneAsync;

  // The choices count from 1.
  void Answer(int no) { Start(Send(no)); }

 private:
  void OnStart() override;
  Routine<> Send(int no);

  std::string minigameID_;
};

}  // namespace orchard
