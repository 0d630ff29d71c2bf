/*
 * Plays a clip through an OpenAL source that holds a short queue of decoded pieces. Refill removes
 * the pieces already heard, queues those the track has finished and asks for more, from the thread
 * if there is one and otherwise by decoding on the spot. `pieces_` mirrors the source's queue in
 * the same order, so both must change together, as in DropPiece and QueueFinished. Once Refill
 * returns false, the device drops the stream.
 */
#include "engine/audio/stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/base/log.h"

namespace orchard::audio {
namespace {

// Two seconds are queued, which carries the music through a slow frame.
constexpr std::size_t kQueuedPieces = 8;

// A failed query leaves 0, which matches none of the states tested here.
ALint Property(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

Stream::Stream(ClipPtr clip, std::int64_t firstFrame, DecodingThread* thread)
    : clip_(std::move(clip)),
      track_(std::make_shared<Track>(clip_, firstFrame)),
      thread_(thread),
      nextFrame_(firstFrame) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (thread_) thread_->Add(track_);
}

Stream::~Stream() {
  // Dropped before the wake, so that the thread finds the mark when it looks.
  track_->Drop();
  if (thread_) thread_->Wake();
  // The source goes first, as OpenAL does not delete buffers that are still queued on one.
  alDeleteSources(1, &source_);
  for (const Queued& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
}

bool Stream::Refill(bool loop) {
  for (int heard = Property(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    DropPiece();
    // The next round may have been queued before looping was switched off.
    if (!loop && !pieces_.empty() && pieces_.front().startsRound) return false;
  }
  // A source that ran dry counts every new piece as heard until it is rewound.
  if (Property(source_, AL_SOURCE_STATE) == AL_STOPPED) {
    while (!pieces_.empty()) DropPiece();
    // Back in the initial state, the source can be started again by SetRunning, which leaves a
    // stopped one alone.
    alSourceRewind(source_);
  }
  const bool wanted = QueueFinished(loop);
  if (!thread_) {
    // Decodes until the track wants no more, then queues again, so that the pieces can be heard in
    // this very frame.
    while (track_->DecodePiece()) {
    }
    QueueFinished(loop);
  } else if (wanted) {
    thread_->Wake();
  }
  // An empty queue alone may just mean that decoding is behind; the sound is over only when the
  // track says so too. Without a source it ends at once.
  if (!pieces_.empty() || !track_->IsOver(loop)) return source_ != 0;
  if (track_->IsDamaged()) log::Warning("The sound \"{}\" is damaged and stops here", clip_->Name());
  return false;
}

void Stream::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

void Stream::SetRunning(bool running) {
  const ALint state = Property(source_, AL_SOURCE_STATE);
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
  if (!running && state == AL_PLAYING) alSourcePause(source_);
}

std::int64_t Stream::Frame() const {
  if (pieces_.empty()) return nextFrame_;
  // The offset counts from the front of the queue and may reach into the next round: in a clip of
  // 100000 frames, 90000 plus 12000 is frame 2000.
  return (pieces_.front().firstFrame + Property(source_, AL_SAMPLE_OFFSET)) % clip_->Frames();
}

void Stream::DropPiece() {
  ALuint buffer = 0;
  alSourceUnqueueBuffers(source_, 1, &buffer);
  alDeleteBuffers(1, &buffer);
  pieces_.pop_front();
}

bool Stream::QueueFinished(bool loop) {
  std::vector<Piece> finished;
  const bool wanted = track_->Take(kQueuedPieces - pieces_.size(), loop, finished);
  for (const Piece& piece : finished) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece.samples.data(),
                 static_cast<ALsizei>(piece.samples.size() * sizeof(float)), clip_->SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    pieces_.push_back({buffer, piece.firstFrame, piece.startsRound});
    // Two samples make a frame. Frame answers with this value while the queue is empty.
    nextFrame_ = piece.firstFrame + std::ssize(piece.samples) / 2;
  }
  return wanted;
}

}  // namespace orchard::audio
