// Turns the window system's events into input reports.
#pragma once

namespace orchard {

struct WindowNews {
  bool closed = false;
  bool minimised = false;
  bool restored = false;
};

WindowNews PumpWindowEvents();

}  // namespace orchard
