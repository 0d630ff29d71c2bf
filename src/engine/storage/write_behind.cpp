/*
 * Later leaves the newest job in a single slot for the worker thread, while Now writes on the
 * caller's thread. Both number their jobs under `mutex_`, and Write uses the numbers under `disk_`
 * to skip outdated ones. With two locks, handing over a job need not wait for a write.
 */
#include "engine/storage/write_behind.h"

#include <cerrno>
#include <utility>

namespace orchard::files {

WriteBehind::~WriteBehind() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void WriteBehind::Later(std::string file, std::string bytes, Access access) {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = Job{std::move(file), std::move(bytes), access, ++handedOver_};
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
  }
  changed_.notify_all();
}

bool WriteBehind::Now(std::string file, std::string bytes, Access access) {
  Job job;
  {
    const std::lock_guard lock(mutex_);
    waiting_.reset();
    job = {std::move(file), std::move(bytes), access, ++handedOver_};
  }
  // The job just dropped may be all that a Finish was waiting for.
  changed_.notify_all();
  return Write(job);
}

void WriteBehind::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void WriteBehind::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    // Checked instead of `stopping_`, so a job still waiting at destruction is written first.
    if (!waiting_) return;
    const Job job = *std::exchange(waiting_, std::nullopt);
    writing_ = true;
    lock.unlock();
    if (!Write(job)) failed_ = outcome_.load();
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

bool WriteBehind::Write(const Job& job) {
  const std::lock_guard lock(disk_);
  // If the worker has taken job 4 and Now writes job 5 first, 4 < 5 and job 4 is skipped.
  if (job.number < written_) return true;  // newer bytes are already there
  written_ = job.number;
  const bool written = files::Write(job.file, job.bytes, job.access);
  // EIO stands in when no error number is known, since 0 means success.
  outcome_ = written ? 0 : files::LastError() != 0 ? files::LastError() : EIO;
  return written;
}

}  // namespace orchard::files
