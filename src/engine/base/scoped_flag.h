// Raises a flag and lowers it on every way out, also when the routine that holds it dies with its owner.
#pragma once

namespace orchard {

class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace orchard
