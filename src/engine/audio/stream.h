// One clip on its way to the sound device: keeps a short queue of decoded pieces ahead of what is heard.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/decoding_thread.h"
#include "engine/audio/track.h"

namespace orchard::audio {

class Stream {
 public:
  // Needs an open device. Without a thread the stream decodes in Refill, which keeps a recording the same each run.
  Stream(ClipPtr clip, std::int64_t firstFrame, DecodingThread* thread);
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream();

  // Drops the pieces that were heard and queues new ones. False once the clip is over.
  bool Refill(bool loop);

  void SetGain(float gain);
  void SetRunning(bool running);
  std::int64_t Frame() const;  // the one being heard

 private:
  struct Queued {
    unsigned buffer;
    std::int64_t firstFrame;
    bool startsRound;
  };

  void DropPiece();
  bool QueueFinished(bool loop);  // true while more is to be decoded

  ClipPtr clip_;
  std::shared_ptr<Track> track_;
  DecodingThread* thread_;
  std::int64_t nextFrame_;
  unsigned source_ = 0;
  std::deque<Queued> pieces_;
};

}  // namespace orchard::audio
