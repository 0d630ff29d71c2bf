/*
 * Takes the process from the command line to shutdown: options first, then the window, sound, the
 * screen table and the first screen, then frames until a quit is asked for or the window closes.
 * RunFrames steps the logic by a fixed clock and presents once per pass, so slow drawing costs
 * pictures and not game time.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/launch.h"
#include "app/options.h"
#include "app/screens.h"
#include "engine/audio/device.h"
#include "engine/base/frame_time.h"
#include "engine/frame_loop.h"
#include "engine/graphics/display.h"
#include "engine/input/window_events.h"

namespace orchard {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall, at most this many frames are made up for.
constexpr int kMostCatchUpFrames = 4;

// Animations count frames, so the logic keeps its rate even where drawing cannot.
void RunFrames() {
  Clock::time_point due = Clock::now();
  bool minimised = false;
  while (!QuitRequested()) {
    const WindowNews news = PumpWindowEvents();
    if (news.closed) return;
    // News of both kinds, or of neither, leaves the state as it was.
    if (news.minimised != news.restored) {
      minimised = news.minimised;
      audio::SetPaused(minimised);
      SetPaused(minimised);
    }

    const float seconds = 1 / static_cast<float>(frame::targetRate);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
    const Clock::time_point now = Clock::now();
    // At 60 frames a second, a stall of one second moves due up to four periods before now, so
    // five steps run: four late ones and the current one. While minimised, due still advances, so
    // no backlog waits for the window's return.
    for (due = std::max(due, now - kMostCatchUpFrames * period); due <= now; due += period) {
      if (!minimised) StepFrame(seconds);
    }
    if (!minimised) display::Present();
    std::this_thread::sleep_until(due);
  }
}

int Run(std::vector<std::string> arguments) {
  Startup::IgnoreFileSizeLimit();
  const Options options = ApplyOptions(std::move(arguments));
  if (options.exitCode) return *options.exitCode;
  if (const auto failure = display::Open({.title = "Orchard Letters", .size = options.windowSize})) {
    std::fprintf(stderr, "orchard: cannot open a window: %s\n", failure->c_str());
    return 1;
  }
  audio::Open(audio::Mode::kDevice);
  RegisterScreens();
  Startup::RuntimeInit();
  RunFrames();
  ShutDownWorld();
  audio::Close();
  display::Close();
  return 0;
}

}  // namespace
}  // namespace orchard

int main(int argc, char** argv) { return orchard::Run({argv + 1, argv + argc}); }
