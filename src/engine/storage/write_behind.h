// Replaces one file on a thread of its own, so that waiting for the disk holds up no frame. Newer bytes always win:
// bytes handed over while a write is under way replace those still waiting, and a write made at once outdates both.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/files.h"

namespace orchard::files {

class WriteBehind {
 public:
  WriteBehind() = default;
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  // Writes what is still waiting before the thread ends.
  ~WriteBehind();

  // Returns at once; the file is replaced soon after, as files::Write does.
  void Later(std::string file, std::string bytes, Access access);
  // Writes and waits for the disk. False when the file could not be written; files::LastError() then says why.
  bool Now(std::string file, std::string bytes, Access access);
  // Waits until nothing handed over is left unwritten.
  void Finish();
  // Once after a write on the thread failed, why it failed (an errno value), so that the caller can offer the bytes
  // again; else 0.
  int TakeFailure() { return failed_.exchange(0); }
  // How the latest write that ended went: 0 when it succeeded, else why it failed.
  int LastOutcome() const { return outcome_; }

 private:
  struct Job {
    std::string file;
    std::string bytes;
    Access access;
    std::uint64_t number;
  };

  void Work();
  bool Write(const Job& job);

  std::mutex mutex_;  // guards what follows, up to `failed_`
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::uint64_t handedOver_ = 0;
  std::thread thread_;
  std::mutex disk_;            // one write at a time, and in order
  std::uint64_t written_ = 0;  // under `disk_`
  std::atomic<int> failed_ = 0;
  std::atomic<int> outcome_ = 0;
};

}  // namespace orchard::files
