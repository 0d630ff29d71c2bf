// Leads on from the privacy policy: into the opening digest while that is unread, else to the title.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/scene/object.h"

namespace orchard {

class PrivacyPolicy : public Component {
 public:
  Handle<Object> goTopButton;
  Handle<Object> goPrologueButton;
  Handle<ChangeSceneAsync> changeSceneAsync;

  void Prologue() { Start(PrologueRoutine()); }

 private:
  void OnStart() override;

  Routine<> PrologueRoutine();
};

}  // namespace orchard
