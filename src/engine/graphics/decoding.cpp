#include "engine/graphics/decoding.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orchard::decoding {

class Job {
 public:
  enum class State { kQueued, kRunning, kDone };

  explicit Job(std::function<void()> decode) : decode(std::move(decode)) {}

  std::function<void()> decode;
  State state = State::kQueued;  // these two under the pool's lock
  bool hurried = false;
  std::atomic<bool> done = false;
};

namespace {

// A few: the main thread and the renderer need cores of their own.
constexpr unsigned kMostWorkers = 3;

// Asked once: the count of cores is read from the system's files at every call.
unsigned WorkerCount() {
  static const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostWorkers);
  return count;
}

// Set once the pool has ended, for the textures in static variables that die after it.
constinit std::atomic<bool> ended = false;

class Pool {
 public:
  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  // The workers end with the program, after the job that each is on.
  ~Pool() {
    ended = true;
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
      queue_.clear();
      hurried_.clear();
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  JobPtr Start(std::function<void()> decode) {
    auto job = std::make_shared<Job>(std::move(decode));
    std::unique_lock lock(mutex_);
    if (stopped_ || (atOnce_ && held_ == 0)) {
      Run(*job, lock);
      return job;
    }
    queue_.push_back(job);
    if (workers_.size() < WorkerCount()) workers_.emplace_back([this] { Work(); });
    lock.unlock();
    queued_.notify_one();
    return job;
  }

  void Free(std::shared_ptr<const void> garbage) {
    std::unique_lock lock(mutex_);
    if (stopped_ || atOnce_) return;
    garbage_.push_back(std::move(garbage));
    if (workers_.size() < WorkerCount()) workers_.emplace_back([this] { Work(); });
    lock.unlock();
    queued_.notify_one();
  }

  void Hurry(const JobPtr& job) {
    {
      const std::lock_guard lock(mutex_);
      if (job->state != Job::State::kQueued || std::exchange(job->hurried, true)) return;
      hurried_.push_back(job);
    }
    queued_.notify_one();
  }

  void AwaitAll() {
    std::unique_lock lock(mutex_);
    while (held_ == 0 && HasQueued()) {
      if (const JobPtr job = Next()) Run(*job, lock);
    }
    finished_.wait(lock, [this] { return running_ == 0; });
  }

  void SetAtOnce(bool atOnce) {
    const std::lock_guard lock(mutex_);
    atOnce_ = atOnce;
  }

  void Hold(int change) {
    {
      const std::lock_guard lock(mutex_);
      held_ += change;
    }
    queued_.notify_all();
  }

  void Await(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.state == Job::State::kQueued) Run(job, lock);
    finished_.wait(lock, [&] { return job.state == Job::State::kDone; });
  }

 private:
  // Decodes the job outside the lock.
  void Run(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = Job::State::kRunning;
    ++running_;
    lock.unlock();
    std::exchange(job.decode, {})();
    lock.lock();
    --running_;
    job.state = Job::State::kDone;
    job.done = true;
    finished_.notify_all();
  }

  bool HasQueued() const { return !hurried_.empty() || !queue_.empty(); }

  // The next job to run, hurried ones first; null for one that is gone or taken already.
  JobPtr Next() {
    auto& from = hurried_.empty() ? queue_ : hurried_;
    JobPtr job = from.front().lock();
    from.pop_front();
    return job && job->state == Job::State::kQueued ? job : nullptr;
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      queued_.wait(lock, [this] { return stopped_ || !garbage_.empty() || (held_ == 0 && HasQueued()); });
      if (stopped_) return;
      if (!garbage_.empty()) {
        auto freed = std::exchange(garbage_, {});
        lock.unlock();
        freed.clear();
        lock.lock();
      } else if (const JobPtr job = Next()) {
        Run(*job, lock);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<std::weak_ptr<Job>> queue_;
  // Those that a frame or a routine is waiting for, ahead of those asked for in advance.
  std::deque<std::weak_ptr<Job>> hurried_;
  // What `Free` was given, until a worker takes it.
  std::vector<std::shared_ptr<const void>> garbage_;
  std::vector<std::thread> workers_;
  int running_ = 0;
  int held_ = 0;
  bool atOnce_ = false;
  bool stopped_ = false;
};

Pool pool;

}  // namespace

JobPtr Start(std::function<void()> decode) { return pool.Start(std::move(decode)); }
bool IsDone(const Job& job) { return job.done; }
void Hurry(const JobPtr& job) { pool.Hurry(job); }
void Free(std::shared_ptr<const void> garbage) {
  if (!ended) pool.Free(std::move(garbage));
}
void Await(Job& job) { pool.Await(job); }
void SetAtOnce(bool atOnce) { pool.SetAtOnce(atOnce); }
void AwaitAll() { pool.AwaitAll(); }

HoldBack::HoldBack() { pool.Hold(1); }
HoldBack::~HoldBack() { pool.Hold(-1); }

}  // namespace orchard::decoding
