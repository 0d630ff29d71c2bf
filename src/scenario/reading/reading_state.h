// Everything that the lines read so far mean for the next text, as a plain value.
#pragma once

#include "core/play/play_controls.h"
#include "scenario/reading/stage_record.h"
#include "scenario/text/text_setup.h"

namespace orchard {

// Normal play keeps it up to date just as a fast-forward does, so a copy is all that a bookmark needs.
struct ReadingState {
  StageRecord stage;
  TextSetup next;
  TextType textType = TextType::kNormal;
  bool forceauto = false;
  std::string talkobjname;
};

}  // namespace orchard
