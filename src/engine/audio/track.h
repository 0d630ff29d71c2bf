// One clip decoded ahead of its stream, a piece at a time, by the decoding thread or by the stream itself.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/decoder.h"

namespace orchard::audio {

struct Piece {
  std::vector<float> samples;  // left and right in turn
  std::int64_t firstFrame = 0;
  bool startsRound = false;  // the first piece after a loop went back to the start
};

class Track {
 public:
  Track(ClipPtr clip, std::int64_t firstFrame);

  // Up to `room` finished pieces, and none of the next round unless `loop`. The decoding then keeps `room` pieces
  // ready. True while there is more to decode.
  bool Take(std::size_t room, bool loop, std::vector<Piece>& taken);

  // No further piece will come, with looping as it is now.
  bool IsOver(bool loop) const;
  bool IsDamaged() const;

  // The stream is gone; the piece under way is thrown away.
  void Drop();
  bool IsDropped() const;

  // Decodes one piece if one is wanted; false when none was. Only one thread at a time may call it.
  bool DecodePiece();

 private:
  std::optional<Piece> Decode(bool loop);
  bool WantsPiece() const;  // with the lock held

  const ClipPtr clip_;

  // Only the decoding side touches these.
  std::optional<Decoder> decoder_;
  std::int64_t nextFrame_;

  mutable std::mutex mutex_;
  std::deque<Piece> done_;
  std::size_t room_ = 0;
  bool loop_ = false;
  bool atEnd_ = false;  // goes back to the start if looping is switched on
  bool damaged_ = false;
  bool dropped_ = false;
};

}  // namespace orchard::audio
