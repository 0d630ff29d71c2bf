// Takes the player's two names, saves them on the server, and leads back to where they were asked for.
#pragma once

#include "engine/scene/object.h"
#include "engine/toolkit/input_field.h"

namespace orchard {

class NameInput_InputField : public Component {
 public:
  // For each name, in UTF-16 units.
  static constexpr int CHAR_LIMIT = 12;

  Handle<InputField> lastNameInputField;
  Handle<InputField> firstNameInputField;
  Handle<Button> enterButton;

  void Decide() { Start(DecideRoutine()); }

 private:
  void OnCreate() override { enterButton->interactable = false; }
  void OnStart() override;
  void OnUpdate() override;

  Routine<> DecideRoutine();
  Routine<bool> Save();

  int count = 0;
};

}  // namespace orchard
