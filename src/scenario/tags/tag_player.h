// What the handlers of tags work with while a script is played.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenario/choices/choice_set.h"
#include "scenario/controls/auto_skip.h"
#include "scenario/reading/reading_state.h"
#include "scenario/text/message_window.h"
#include "stage/stage.h"

namespace orchard {

// Tag routines take it by reference: it shares its object with the interpreter, whose routine awaits every one of them,
// so it outlives them.
class TagPlayer : public Component {
 public:
  static constexpr bool kCopyable = false;

  Handle<Stage> stage;
  Handle<Object> DateCutIn;
  Handle<MessageWindow> messagescript;
  Handle<AutoSkip> autoskipscript;
  Handle<ChoiceSet> choices;
  std::function<Routine<>(std::string macro)> runMacro;
  std::function<Routine<>()> offerChoices;

  // A development switch: skip stays on, and choices, maps and jumps are ignored.
  bool convert = false;

  ReadingState state;
  std::string script;                // the main script's name
  int loadline = 0;                  // how many of its lines have been read
  std::deque<int> macroLines;        // how many lines of each macro being expanded have been read, outermost first
  std::vector<int> choicesInMacros;  // the `InMacrosHere` of the first "[seladd" of the choices waiting
  // A bookmark's `inMacros` for the line being handled.
  std::vector<int> InMacrosHere() const;
  int wait = 0;  // milliseconds that the present line has asked for
  bool begintrans = false;

  // How a line turns the reading aside.
  std::string target;
  std::optional<std::string> nextFile;
  bool leftScreen = false;
  bool IsOver() const { return leftScreen || nextFile; }

  // Inside a transition block both only queue the routine.
  void StartOnStage(Routine<> routine);
  Routine<> AwaitOnStage(Routine<> routine);
  void StartDeferredRoutines();

  // Stops whatever the tags have started or left pending.
  void Reset();

 private:
  std::vector<Routine<>> deferredRoutines;
};

}  // namespace orchard
