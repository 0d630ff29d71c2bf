// One clip on its way to the sound device: keeps a short queue of decoded pieces ahead of what is heard.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/audio/clip.h"
#include "engine/audio/decoder.h"

namespace orchard::audio {

class Stream {
 public:
  Stream(ClipPtr clip, std::int64_t firstFrame);  // needs an open device
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream();

  // Drops the pieces that were heard and queues new ones. False once the clip is over.
  bool Refill(bool loop);

  void SetGain(float gain);
  void SetRunning(bool running);
  std::int64_t Frame() const;  // the one being heard

 private:
  struct Piece {
    unsigned buffer;
    std::int64_t firstFrame;
  };

  void DropPiece();
  bool QueuePiece();

  ClipPtr clip_;
  Decoder decoder_;
  std::int64_t nextFrame_;
  unsigned source_ = 0;
  std::deque<Piece> pieces_;
};

}  // namespace orchard::audio
