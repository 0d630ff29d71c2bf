// Steps a shown game on the real clock, one frame at a time, and keeps what each frame cost.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orchard::figures {

using Clock = std::chrono::steady_clock;

struct SlowFrame {
  double milliseconds;
  std::string screen;
};

class Frames {
 public:
  // `paced` waits for each frame's turn, as the game does; otherwise the frames follow each other at once.
  explicit Frames(bool paced) : paced_(paced) {}

  void Step();
  // Milliseconds of the main thread's own work in each frame, rasterising and showing aside.
  const std::vector<double>& Work() const { return work_; }
  const std::vector<SlowFrame>& Slowest() const { return slowest_; }
  void Forget();

  // Runs after each frame, outside its measured work.
  std::function<void()> watch;

 private:
  bool paced_;
  bool watching_ = false;
  Clock::time_point due_ = Clock::now();
  std::vector<double> work_;
  std::vector<SlowFrame> slowest_;
};

// Seconds of processor time that the process has used, on all of its threads.
double ProcessorSeconds();
// The resident memory now, and the most it has been, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace orchard::figures
