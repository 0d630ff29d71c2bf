// A chain is the requests that precede one screen. The switcher and the hub each have a table of them.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/screens.h"

namespace orchard {

// What a chain decided. The default is a failure, so that a routine that was cut short loads nothing.
struct Onward {
  enum class Kind {
    kFailed,    // a request was not answered
    kBaseless,  // the story or event that the screen shows is not there
    kLoad,
    kRedirect,  // start afresh for `scene`, with its own chain
  };

  static Onward Failed() { return {}; }
  static Onward Baseless() { return {Kind::kBaseless}; }
  // Without a name, the screen that was asked for.
  static Onward Load(std::string scene = "") { return {Kind::kLoad, std::move(scene)}; }
  static Onward LoadIf(bool answered, std::string scene = "") { return answered ? Load(std::move(scene)) : Failed(); }
  static Onward Redirect(std::string scene) { return {Kind::kRedirect, std::move(scene)}; }

  Kind kind = Kind::kFailed;
  std::string scene;
  // A held screen that appears together with `scene`; both then open beside the loaded ones.
  ScreenLoad companion;
};

using Chain = Routine<Onward>;

// Loads `companion` until it is ready to appear together with `scene`.
Chain WithCompanion(std::string companion, std::string scene);
// Run it after "event/status": home when the event's time is over, else `otherwise`.
Chain UnlessEventIsOver(Onward otherwise = Onward::Load());

// Starts loading the decided screen, held.
ScreenLoad LoadHeld(const Onward& onward);
inline bool IsReady(const ScreenLoad& load) { return load.Progress() >= screens::kReadyProgress; }

}  // namespace orchard
