/*
 * Runs a frame as one fixed sequence of calls, and keeps the little state that outlives it: time
 * not yet used by fixed steps, whether the application is in the background, and whether an end
 * was asked for. The order matters, since a stage sees what earlier ones did in the same frame:
 * layout follows the late updates, and the end-of-frame routines follow layout. A quit request
 * only sets a flag for the caller to poll and does not cut the frame short.
 */
#include "engine/frame_loop.h"

#include "engine/audio/device.h"
#include "engine/base/frame_time.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/screens.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/input_gate.h"
#include "engine/toolkit/layout.h"

namespace orchard {
namespace {

float unsteppedSeconds = 0;
bool inBackground = false;
bool quitRequested = false;

}  // namespace

void StepFrame(float realSeconds) {
  frame::Advance(realSeconds);
  audio::Advance(realSeconds);
  http::Poll();
  input::BeginFrame();
  screens::ApplyChanges();
  World::Start();
  DispatchInterfaceEvents();
  unsteppedSeconds += frame::Delta();
  // A frame may hold no fixed step or several, and the rest is carried over. If the step were
  // 0.02, then 0.05 seconds would run two steps and leave 0.01.
  while (unsteppedSeconds >= frame::kFixedStep) {
    World::FixedUpdate();
    unsteppedSeconds -= frame::kFixedStep;
  }
  World::Update();
  scheduler::ResumeFrameWaiters();
  World::LateUpdate();
  LayOut(WorldRoot());
  scheduler::ResumeEndOfFrameWaiters();
  World::FreeDestroyed();
  http::Flush();
}

void SetPaused(bool paused) {
  if (std::exchange(inBackground, paused) == paused) return;
  World::Pause(paused);
  // Saved on leaving the foreground, since the system may end a background application without a
  // further call.
  if (paused) prefs::SaveNow();
}

void ShutDownWorld() {
  screens::Reset();
  World::Clear();
  // Saved after the objects are gone, so that changes made during their destruction are included.
  prefs::SaveNow();
  inBackground = false;
  quitRequested = false;
}

void RequestQuit() { quitRequested = true; }
bool QuitRequested() { return quitRequested; }

}  // namespace orchard
