// Keeps a shared counter of loads true on every way out of a routine, so that nobody waits for it for ever.
#pragma once

namespace orchard {

class PendingLoads {
 public:
  // Counts `loads` more. `isDone` is true whenever the counter is back at 0.
  PendingLoads(int& count, bool& isDone, int loads = 1) : count_(count), isDone_(isDone) { Add(loads); }
  PendingLoads(const PendingLoads&) = delete;
  PendingLoads& operator=(const PendingLoads&) = delete;
  ~PendingLoads() { Add(-own_); }

  void FinishOne() { Add(-1); }

 private:
  void Add(int loads) {
    own_ += loads;
    count_ += loads;
    isDone_ = count_ == 0;
  }

  int& count_;
  bool& isDone_;
  int own_ = 0;
};

}  // namespace orchard
