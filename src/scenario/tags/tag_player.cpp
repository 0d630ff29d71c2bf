/*
 * Starts or awaits the routines of stage tags at once, or queues them while a transition block is
 * open. `StartDeferredRoutines` later releases the queue in order, and `Reset` drops it together
 * with the other pending state.
 */
#include "scenario/tags/tag_player.h"

namespace orchard {

void TagPlayer::StartOnStage(Routine<> routine) {
  if (begintrans) {
    deferredRoutines.push_back(std::move(routine));
  } else {
    stage->Start(std::move(routine));
  }
}

Routine<> TagPlayer::AwaitOnStage(Routine<> routine) {
  if (begintrans) {
    // The await then finishes at once, before the routine has run.
    deferredRoutines.push_back(std::move(routine));
  } else {
    co_await std::move(routine);
  }
}

void TagPlayer::StartDeferredRoutines() {
  for (Routine<>& routine : std::exchange(deferredRoutines, {})) stage->Start(std::move(routine));
}

std::vector<int> TagPlayer::InMacrosHere() const {
  std::vector<int> lines;
  lines.reserve(macroLines.size());
  // The counts include the line being handled: 3 lines read means index 2.
  for (const int read : macroLines) lines.push_back(read - 1);
  return lines;
}

void TagPlayer::Reset() {
  StopRoutines();
  stage->StopRoutines();
  deferredRoutines.clear();
  begintrans = PlayControls::universal = false;
  target.clear();
  macroLines.clear();
  nextFile.reset();
  stage->transition->Owner().SetActive(false);
  stage->alphaTransition->SetActive(false);
  DateCutIn->SetActive(false);
}

}  // namespace orchard
