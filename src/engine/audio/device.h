// The sound device. Changes made to sources and mixers during a frame are heard from that frame's Advance on.
#pragma once

#include <vector>

namespace orchard::audio {

enum class Mode {
  kDevice,   // the default device; silence with true playback times when there is none
  kStepped,  // time moves only in Advance, and nothing is decoded or mixed until StartRecording
};

inline constexpr int kRecordingRate = 48'000;

void Open(Mode mode);
void Close();

// Once a frame, with the real time that the frame took.
void Advance(double seconds);

// Holds every sound where it is, while the application is in the background.
void SetPaused(bool paused);

// In a stepped run, mixes everything that sounds from now on.
void StartRecording();

// What was mixed since the last call: left and right samples in turn.
std::vector<float> TakeRecording();

}  // namespace orchard::audio
