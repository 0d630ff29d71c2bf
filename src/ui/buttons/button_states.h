// Components that follow or set whether buttons and settings are on.
#pragma once

#include "engine/toolkit/control.h"

namespace orchard {

// A group in which the button pressed last stays disabled.
class ButtonAutoInteractable : public Component {
 public:
  std::vector<Handle<Button>> buttons;

  void AutoInteractable(const Handle<Button>& bt);
};

// Gives the images below a tinting button its normal or disabled colour.
class ButtonInteractableColorTintChildImage : public Component {
  void OnUpdate() override;

  bool prevInteractable_ = true;
};

// The image on its object shows a setting that is 1 or 0.
class ChangeOnOffImage : public Component {
 public:
  // Reads the setting's toggle.
  std::function<int()> configonoff;
  SpritePtr on;
  SpritePtr off;
  // False swaps the two sprites.
  bool isOn = true;

 private:
  void OnCreate() override { Show(); }
  void OnStart() override { Show(); }
  void OnUpdate() override;
  void Show();

  int value_ = 0;
};

class CommonObjectOnOff : public Component {
 public:
  void ObjectOnOff(Object& obj) const { obj.SetActive(!obj.IsActiveSelf()); }
};

}  // namespace orchard
