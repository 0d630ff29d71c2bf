/*
 * Steps the measured frames and asks the system for the process's processor time and memory. Step
 * handles window events first and runs the watch and the wait last, so that none of them counts as
 * work. A closed window ends the run with an exception.
 */
#include "game_figures/frames.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/frame_loop.h"
#include "engine/graphics/display.h"
#include "engine/input/window_events.h"
#include "engine/scene/screens.h"

namespace orchard::figures {
namespace {

constexpr auto kPeriod = std::chrono::microseconds(16'667);
constexpr size_t kSlowestKept = 12;
constexpr double kMegabyte = 1024.0 * 1024.0;

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

}  // namespace

void Frames::Step() {
  if (PumpWindowEvents().closed) throw std::runtime_error("the window was closed");
  const Clock::time_point start = Clock::now();
  const double rasterised = display::RasterSeconds();
  StepFrame(1.0f / 60);
  display::Present();
  // The raster time is a running total in seconds, so its growth is taken off: 9 ms elapsed with
  // 0.004 s of rasterising leaves 5 ms.
  const double work = std::chrono::duration<double, std::milli>(Clock::now() - start).count() -
                      (display::RasterSeconds() - rasterised) * 1000;
  work_.push_back(work);
  slowest_.push_back({work, std::string(screens::ActiveName())});
  std::ranges::sort(slowest_, std::greater{}, &SlowFrame::milliseconds);
  // Sorted slowest first, so the one dropped is the quickest.
  if (slowest_.size() > kSlowestKept) slowest_.pop_back();

  // A watcher may step frames of its own.
  if (watch && !std::exchange(watching_, true)) {
    watch();
    watching_ = false;
  }
  if (!paced_) return;
  // Carries over at most one period of lateness: after a stall of 100 ms the due time becomes
  // 16.667 ms ago, so the sleep ends at once and the lost frames are not all rushed through.
  due_ = std::max(due_ + kPeriod, Clock::now() - kPeriod);
  std::this_thread::sleep_until(due_);
}

void Frames::Forget() {
  work_.clear();
  slowest_.clear();
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

}  // namespace orchard::figures
