/*
 * Decodes one clip piece by piece into a queue that a mutex guards. Take moves finished pieces out
 * and records how many more are wanted; DecodePiece makes one piece per call until that many wait.
 * No piece is wanted before the first Take, since the room starts at zero.
 */
#include "engine/audio/track.h"

namespace orchard::audio {
namespace {

constexpr int kPiecesPerSecond = 4;

}  // namespace

Track::Track(ClipPtr clip, std::int64_t firstFrame) : clip_(std::move(clip)), nextFrame_(firstFrame) {}

bool Track::Take(std::size_t room, bool loop, std::vector<Piece>& taken) {
  const std::lock_guard lock(mutex_);
  // A piece that begins a new round stays queued when looping is off, and IsOver reads it there as
  // the end.
  while (taken.size() < room && !done_.empty() && (loop || !done_.front().startsRound)) {
    taken.push_back(std::move(done_.front()));
    done_.pop_front();
  }
  room_ = room - taken.size();
  loop_ = loop;
  return WantsPiece();
}

bool Track::IsOver(bool loop) const {
  const std::lock_guard lock(mutex_);
  if (!done_.empty()) return !loop && done_.front().startsRound;
  return damaged_ || (atEnd_ && !loop);
}

bool Track::IsDamaged() const {
  const std::lock_guard lock(mutex_);
  return damaged_;
}

void Track::Drop() {
  const std::lock_guard lock(mutex_);
  dropped_ = true;
  done_.clear();
}

bool Track::IsDropped() const {
  const std::lock_guard lock(mutex_);
  return dropped_;
}

bool Track::DecodePiece() {
  bool loop = false;
  {
    // The lock is released while decoding, so Take need not wait for it. Drop may come meanwhile,
    // hence the second look at dropped_ below.
    const std::lock_guard lock(mutex_);
    if (!WantsPiece()) return false;
    loop = loop_;
  }
  std::optional<Piece> piece = Decode(loop);
  const std::lock_guard lock(mutex_);
  if (dropped_) return false;
  if (piece) {
    done_.push_back(std::move(*piece));
    atEnd_ = false;
  } else if (nextFrame_ < clip_->Frames() || !decoder_->GetFormat().frames) {
    // WantsPiece refuses from here on, but pieces already finished can still be taken.
    damaged_ = true;
  } else {
    atEnd_ = true;
  }
  return true;
}

bool Track::WantsPiece() const { return !dropped_ && !damaged_ && done_.size() < room_ && !(atEnd_ && !loop_); }

std::optional<Piece> Track::Decode(bool loop) {
  if (!decoder_) {
    decoder_.emplace(clip_->Encoded());
    if (!decoder_->GetFormat().frames) return std::nullopt;
    if (nextFrame_ > 0) decoder_->Seek(nextFrame_);
  }
  // At 44100 Hz a piece is 11025 + 1 = 11026 frames.
  const std::int64_t size = clip_->SampleRate() / kPiecesPerSecond + 1;
  Piece piece{decoder_->Read(size), nextFrame_};
  // A clip that was read to its end may go round again; one that breaks off earlier is damaged.
  if (piece.samples.empty() && loop && nextFrame_ >= clip_->Frames()) {
    decoder_->Seek(nextFrame_ = 0);  // so that nothing read from the start counts as damage, not as the end
    piece = {decoder_->Read(size), 0, true};
  }
  if (piece.samples.empty()) return std::nullopt;
  // Two samples make a frame, so 22052 samples move it on by 11026.
  nextFrame_ = piece.firstFrame + std::ssize(piece.samples) / 2;
  return piece;
}

}  // namespace orchard::audio
