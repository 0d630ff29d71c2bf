/*
 * Runs one worker that decodes for all added tracks. Add and Wake set `pending_` under the mutex
 * and notify; Run then clears it, lets go of dropped tracks, copies the list and decodes from the
 * copy. The mutex is free during decoding, so callers do not wait for a piece.
 */
#include "engine/audio/decoding_thread.h"

namespace orchard::audio {

DecodingThread::DecodingThread() : thread_([this] { Run(); }) {}

DecodingThread::~DecodingThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  woken_.notify_one();
  thread_.join();
}

void DecodingThread::Add(std::shared_ptr<Track> track) {
  {
    const std::lock_guard lock(mutex_);
    tracks_.push_back(std::move(track));
    pending_ = true;
  }
  woken_.notify_one();
}

void DecodingThread::Wake() {
  {
    const std::lock_guard lock(mutex_);
    pending_ = true;
  }
  woken_.notify_one();
}

void DecodingThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    woken_.wait(lock, [this] { return pending_ || stopping_; });
    if (stopping_) return;
    // Cleared before the work, so that a Wake during decoding causes another round.
    pending_ = false;
    std::vector<std::shared_ptr<Track>> tracks;
    std::erase_if(tracks_, [&tracks](std::shared_ptr<Track>& track) {
      if (!track->IsDropped()) return false;
      tracks.push_back(std::move(track));
      return true;
    });
    lock.unlock();
    tracks.clear();  // the dropped ones, outside the lock
    lock.lock();
    tracks = tracks_;
    lock.unlock();
    DecodeWhatIsWanted(tracks);
    lock.lock();
  }
}

// A piece for each track in turn, so that a long decode does not starve the others.
void DecodingThread::DecodeWhatIsWanted(const std::vector<std::shared_ptr<Track>>& tracks) const {
  // `stopping_` is atomic because it is read here without the lock.
  for (bool busy = true; busy && !stopping_;) {
    busy = false;
    // The call stands left of `||`, so that each track gets its turn even when `busy` is already
    // true.
    for (const auto& track : tracks) busy = track->DecodePiece() || busy;
  }
}

}  // namespace orchard::audio
