// Registers the player's birthday, which cannot be changed afterwards.
#pragma once

#include "engine/scene/object.h"
#include "engine/toolkit/drop_down.h"

namespace orchard {

// Option 0 of each drop-down is its label, and stands for no choice.
class BirthdayMenu : public Component {
 public:
  Handle<DropDown> dropDownYear;
  Handle<DropDown> dropDownMonth;
  Handle<DropDown> dropDownDay;
  Handle<Button> DecideButton;

  void DropDownInit();
  // Offers the days of the chosen month, and clears the chosen day.
  void DropDownDayUpdate();
  void Regist();

 private:
  void OnStart() override;
  void OnUpdate() override { DecideButton->interactable = IsComplete(); }

  bool IsComplete() const;
  int Year() const;
  Routine<> RegistRoutine();
};

}  // namespace orchard
