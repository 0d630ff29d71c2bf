#include "engine/audio/stream.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace orchard::audio {
namespace {

// Two seconds are queued, which carries the music through a slow frame.
constexpr int kPiecesPerSecond = 4;
constexpr std::size_t kQueuedPieces = 8;

ALint Property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

Stream::Stream(ClipPtr clip, std::int64_t firstFrame)
    : clip_(std::move(clip)), decoder_(clip_->Encoded()), nextFrame_(firstFrame) {
  if (firstFrame > 0) decoder_.Seek(firstFrame);
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Stream::~Stream() {
  alDeleteSources(1, &source_);
  for (const Piece& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
}

bool Stream::Refill(bool loop) {
  for (int heard = Property(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    DropPiece();
    // The next round may have been queued before looping was switched off.
    if (!loop && !pieces_.empty() && pieces_.front().firstFrame == 0) return false;
  }
  // A source that ran dry counts every new piece as heard until it is rewound.
  if (Property(source_, AL_SOURCE_STATE) == AL_STOPPED) {
    while (!pieces_.empty()) DropPiece();
    alSourceRewind(source_);
  }
  while (pieces_.size() < kQueuedPieces) {
    if (QueuePiece()) continue;
    if (!loop || nextFrame_ == 0) break;
    decoder_.Seek(nextFrame_ = 0);
  }
  return source_ != 0 && !pieces_.empty();
}

void Stream::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

void Stream::SetRunning(bool running) {
  const ALint state = Property(source_, AL_SOURCE_STATE);
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
  if (!running && state == AL_PLAYING) alSourcePause(source_);
}

std::int64_t Stream::Frame() const {
  if (pieces_.empty()) return nextFrame_;
  return (pieces_.front().firstFrame + Property(source_, AL_SAMPLE_OFFSET)) % clip_->Frames();
}

void Stream::DropPiece() {
  ALuint buffer = 0;
  alSourceUnqueueBuffers(source_, 1, &buffer);
  alDeleteBuffers(1, &buffer);
  pieces_.pop_front();
}

bool Stream::QueuePiece() {
  const std::vector<float> samples = decoder_.Read(clip_->SampleRate() / kPiecesPerSecond + 1);
  if (samples.empty()) return false;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
               clip_->SampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
  pieces_.push_back({buffer, nextFrame_});
  nextFrame_ += std::ssize(samples) / 2;
  return true;
}

}  // namespace orchard::audio
