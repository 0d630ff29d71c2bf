// The persistent service that checks the device's clock against the server's whenever the application comes back.
#pragma once

#include "core/clock_approval.h"
#include "engine/scene/component.h"

namespace orchard {

class ApplicationManager : public Component, public ClockApproval {
 public:
  static ApplicationManager& Instance();

  // Sets `isCheckOK` unless the device is over ten minutes ahead; then it tells the player and goes back to the start.
  // It ends unpassed when the server gives no time, and at once while another check runs.
  Routine<> TimeCheckRoutine();
  // Drops the check that coming back to the foreground started, so that a fresh one can run.
  void StopTimeCheck() { StopRoutines(); }

  static inline bool isProcessing = false;
  // A failed check on a start-up screen waits for its dialog.
  bool isStop = false;
  // Runs once a frame, so that the bundle registry can close what lies idle.
  std::function<void()> idleTick;

 protected:
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  Routine<> RefuseClock();

  static inline Handle<ApplicationManager> mInstance;
};

}  // namespace orchard
