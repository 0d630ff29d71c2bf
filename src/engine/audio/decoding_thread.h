// Decodes the clips that are playing on a device, ahead of it, so that the frame does not wait for it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/track.h"

namespace orchard::audio {

class DecodingThread {
 public:
  DecodingThread();
  DecodingThread(const DecodingThread&) = delete;
  DecodingThread& operator=(const DecodingThread&) = delete;
  ~DecodingThread();  // waits for the piece under way

  void Add(std::shared_ptr<Track> track);
  void Wake();  // a track wants more, or was dropped

 private:
  void Run();
  void DecodeWhatIsWanted(const std::vector<std::shared_ptr<Track>>& tracks) const;

  std::mutex mutex_;
  std::condition_variable woken_;
  bool pending_ = false;
  std::atomic<bool> stopping_ = false;
  std::vector<std::shared_ptr<Track>> tracks_;  // the thread lets go of dropped ones, so their decoders end there
  std::thread thread_;                          // last, so that it starts with the rest in place
};

}  // namespace orchard::audio
