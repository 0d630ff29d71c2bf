// The screen "Main": its life cycle, the player's keys and its buttons.
#pragma once

#include "scenario/back_log/back_log_window.h"
#include "scenario/controls/advance_input.h"
#include "scenario/controls/operation_guide.h"
#include "scenario/reading/restarter.h"

namespace orchard {

class ADVManager : public Component {
 public:
  Handle<TagPlayer> tags;
  Handle<Interpreter> interpreter;
  Handle<Restarter> restarter;
  Handle<AdvanceInput> advance;
  Handle<BackLogWindow> backlogui;
  Handle<OperationGuide> guide;
  Handle<Object> tapButton;
  Handle<Object> tray;  // the rarer controls, folded away
  Handle<Object> systemMenuParent;

  // While skip runs, these wait for the next text or choice.
  void Button_SystemMenuShow();
  void Button_BackLogChangeActive();
  void Button_MessageWindowShowHide();
  void Button_QuickSave();
  void Button_QuickLoad();
  void Button_SelectJump();
  void Button_KihonSousa();

  void BackLogChangeActive();
  // Leaves the scenario, or goes to its next name entry.
  void SkipAPP();
  // Loads the template that plain character pictures share, ahead of its first use.
  static Routine<> PreLoad();
  static void MutoOnOff();
  static bool IsMuted();

  // Nothing lies over the story, and the script lets the player act.
  bool TakesCommands() const;
  // The player has put the window or the choices away to look at the picture.
  bool IsPictureBare() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ReturnFocusToStory();
  void InputUpDate();
  bool TakeShortcut();
  void MessageWindowShowHide();
  void SystemMenuShow();

  Handle<Object> systemmenuobj;
  bool menuHidChoices_ = false;
  bool isReplay_ = false;
};

}  // namespace orchard
