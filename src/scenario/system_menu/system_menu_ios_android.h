// Toggles a menu that the screen keeps, and offers whichever of the two window buttons applies.
#pragma once

#include "scenario/text/message_window.h"

namespace orchard {

class SystemMenu_iOSAndroid : public Component {
 public:
  Handle<Object> SystemMenu;
  // They show and hide the message window.
  Handle<Object> TextBOX_ON;
  Handle<Object> TextBOX_OFF;

  void OpenSystemMenu() const {
    if (SystemMenu) SystemMenu->SetActive(!SystemMenu->IsActiveSelf());
  }

 private:
  void OnUpdate() override {
    if (!TextBOX_ON || !TextBOX_OFF || !(MessageWindow::show ? TextBOX_ON : TextBOX_OFF)->IsActiveSelf()) return;
    TextBOX_ON->SetActive(!MessageWindow::show);
    TextBOX_OFF->SetActive(MessageWindow::show);
  }
};

}  // namespace orchard
