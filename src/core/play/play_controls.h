// The switches between the player's input and whatever is waiting, fading or moving on the screen "Main".
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace orchard {

enum class TextType { kNormal, kCenter };

struct PlayControls {
  static inline bool enterkey = false;  // an advance was asked for and is not used up yet
  static inline bool skip = false;
  static inline bool auto_ = false;
  static inline bool forceauto = false;    // the script reads on by itself and ignores the player
  static inline bool select = false;       // a choice is waiting
  static inline bool universal = false;    // a rule transition is running
  static inline bool config = false;       // "Config_Main" is open over the story
  static inline bool skipToPoint = false;  // a fast-forward is running
  static inline TextType textType = TextType::kNormal;

  // The stage object ("chara" and an index) whose voice is playing, and whether its mouth moves.
  static inline std::string talkobjname;
  static inline bool lipSync = false;

  // These start afresh with every screen.
  static inline bool skipend = false;  // skip is to end at the next text
  static inline bool autoend = false;
  static inline bool enterbreak = false;    // advances are ignored until the next text
  static inline bool caninput = false;      // a text is being typed or waits
  static inline bool inputDisable = false;  // keys and pad are not read

  // Fades, moves and waits end at once.
  static bool Hurried() { return enterkey || skip || config; }
  // Counts the milliseconds down in whole frames, unless hurried.
  static Routine<> Wait(int time);

  static void StopSkip();
  static void StopAuto();
  static void StopSkipAndAuto();
  static void ResetForScreen();
};

}  // namespace orchard
