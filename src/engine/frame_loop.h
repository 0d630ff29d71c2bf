// One frame of the engine, and the end of a run. Drawing is the caller's business.
#pragma once

namespace orchard {

// Screen changes, input, fixed steps, updates, routines, late updates, layout, end-of-frame routines, and sending the
// requests that the frame made.
void StepFrame(float realSeconds = 1.0f / 60);

// The application leaves or re-enters the foreground. A repeat of the present state does nothing.
void SetPaused(bool paused);

// Destroys every screen and persistent object, and saves the preferences.
void ShutDownWorld();

// Asks whoever runs the frames to end the program.
void RequestQuit();
bool QuitRequested();

}  // namespace orchard
