// Starts the reading, and moves it to another place: quick load, rewind and the registered jump.
#pragma once

#include "core/language.h"
#include "scenario/reading/interpreter.h"

namespace orchard {

class Restarter : public Component {
 public:
  Handle<Interpreter> interpreter;
  Signal<> restarting;

  // For a screen that starts: from the top, a replay's label, a requested line or where the play was interrupted.
  void Begin();

  // Each asks first, and plays the error sound where it is not possible.
  Routine<> QuickSave();
  Routine<> QuickLoad();
  Routine<> SelectJump();
  Routine<> BackScene(int entry);

  bool CanQuickSave() const;
  static bool CanQuickLoad();
  static bool CanSelectJump();
  static bool CanRewindTo(const BackLogEntry& entry);
  // Takes the play back to that entry of the back log, which loses it and all later ones.
  void LoadBackScene(int entry);

 private:
  // Puts the window or the choices away while the question is up. A notice, which asks nothing, answers no.
  Routine<bool> AskOverPicture(std::string question, bool notice = false);
  void LoadScene(Bookmark place);
  Routine<> ClearAndRead(Bookmark place);
};

}  // namespace orchard
