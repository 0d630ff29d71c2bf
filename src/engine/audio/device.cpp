/*
 * Owns the OpenAL device and context and moves the attached playbacks on with each Advance. With a
 * device, Feed gives a playback its Stream, refills it and copies the position back; without one,
 * PassSilently moves the position by the time passed. As the position is kept in the playback and
 * not only in the stream, a sound goes on from the same place when the device is lost or replaced.
 * The free functions at the end all work on one shared Device.
 */
#include "engine/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <utility>

#include "engine/audio/decoding_thread.h"
#include "engine/audio/playback.h"
#include "engine/base/log.h"

namespace orchard::audio {
namespace {

class Device {
 public:
  ~Device() { Disconnect(); }

  // A recording decodes on the calling thread, a device that is heard on its own.
  void Connect(ALCdevice* device, const ALCint* attributes, bool heard) {
    Disconnect();
    device_ = device;
    context_ = device ? alcCreateContext(device, attributes) : nullptr;
    if (context_ && alcMakeContextCurrent(context_)) {
      // Without this thread, streams get a null pointer and decode inside Refill.
      if (heard) decoding_ = std::make_unique<DecodingThread>();
      return;
    }
    log::Warning("There is no sound device; playing silently");
    // Also closes a device that opened but gave no usable context.
    Disconnect();
  }

  void Disconnect() {
    // Streams go first: their destructors wake the decoding thread and delete OpenAL objects, so
    // they need both the thread and the current context.
    ForEachPlayback([](Playback& playback) { playback.stream.reset(); });
    decoding_.reset();
    if (context_) {
      // A context must not be current when it is destroyed.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(std::exchange(context_, nullptr));
    }
    if (device_) alcCloseDevice(std::exchange(device_, nullptr));
    recording_ = false;
  }

  void StartRecording() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
                                  ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    if (recording_) return;
    Connect(alcLoopbackOpenDeviceSOFT(nullptr), kFormat, false);
    // Set after Connect, which clears the flag through Disconnect. It stays false when the
    // connection failed.
    recording_ = device_ != nullptr;
  }

  std::vector<float> TakeRecording() { return std::exchange(recorded_, {}); }
  void Attach(const std::shared_ptr<Playback>& playback) { playbacks_.push_back(playback); }

  void SetPaused(bool paused) {
    paused_ = paused;
    // Feeds at once, so that the sources stop or go on without waiting for the next Advance.
    if (device_) FeedAll();
  }

  void Advance(double seconds) {
    if (device_ && IsUnplugged()) {
      log::Warning("The sound device is gone; playing silently");
      Disconnect();
    }
    if (recording_) {
      // Feeding before the mix lets sounds started in this frame be heard in it; the feeding after
      // it replaces what the mix used up and updates the positions.
      FeedAll();
      Record(seconds);
    }
    if (device_) {
      FeedAll();
    } else if (!paused_) {
      ForEachPlayback([seconds](Playback& playback) { PassSilently(playback, seconds); });
    }
    // An ended playback is not revived, since a source begins a new one, so it can leave the list.
    std::erase_if(playbacks_, [](const auto& weak) { return weak.expired() || weak.lock()->ended; });
  }

 private:
  template <typename Action>
  void ForEachPlayback(Action action) {
    for (const auto& weak : playbacks_) {
      if (const auto playback = weak.lock(); playback && !playback->ended) action(*playback);
    }
  }

  static void PassSilently(Playback& playback, double seconds) {
    if (playback.paused) return;
    const auto length = static_cast<double>(playback.clip->Frames());
    const double frame = playback.frame + seconds * playback.clip->SampleRate();
    playback.ended = frame >= length && !playback.loop;
    // At frame 47000 of 48000, 0.05 seconds at 48 kHz lead to 49400: a loop goes on at 1400,
    // anything else ends. The remainder also covers a step longer than several rounds.
    playback.frame = std::fmod(frame, length);
  }

  void FeedAll() {
    ForEachPlayback([this](Playback& playback) { Feed(playback); });
  }

  void Feed(Playback& playback) const {
    auto& stream = playback.stream;
    // Made on the first feed, or again after a reconnection, from the position reached so far.
    if (!stream)
      stream = std::make_unique<Stream>(playback.clip, static_cast<std::int64_t>(playback.frame), decoding_.get());
    if (!stream->Refill(playback.loop)) {
      playback.ended = true;
      stream.reset();
      return;
    }
    const Route& route = *playback.route;
    stream->SetGain(route.volume * (route.group ? route.group->Gain() : 1));
    // The sound's own pause and the pause of the whole application are separate, so lifting one
    // leaves the other in force.
    stream->SetRunning(!playback.paused && !paused_);
    playback.frame = static_cast<double>(stream->Frame());
  }

  void Record(double seconds) {
    framesOwed_ += seconds * kRecordingRate;
    const auto frames = static_cast<ALCsizei>(std::lround(framesOwed_));
    if (frames <= 0) return;
    // The rounding error is carried over, so that it does not add up. Steps of 532.8 frames mix
    // 533 and leave -0.2; the next 532.6 mix 533 and leave -0.4.
    framesOwed_ -= frames;
    const std::size_t start = recorded_.size();
    recorded_.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device_, &recorded_[start], frames);
  }

  bool IsUnplugged() const {
    // Starts as true, so a query that writes nothing counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_FALSE;
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unique_ptr<DecodingThread> decoding_;
  // Weak, so that the device does not keep a sound alive after its source has let go of it.
  std::vector<std::weak_ptr<Playback>> playbacks_;
  bool paused_ = false;
  bool recording_ = false;
  double framesOwed_ = 0;
  std::vector<float> recorded_;
};

Device& TheDevice() {
  static Device device;
  return device;
}

}  // namespace

void Open(Mode mode) {
  Close();
  if (mode == Mode::kDevice) TheDevice().Connect(alcOpenDevice(nullptr), nullptr, true);
}

void Close() {
  // Comes after Disconnect, so this only resets the flag and feeds nothing.
  TheDevice().Disconnect();
  TheDevice().SetPaused(false);
  // Discards what was mixed but not fetched.
  TheDevice().TakeRecording();
}

void Advance(double seconds) { TheDevice().Advance(seconds); }
void SetPaused(bool paused) { TheDevice().SetPaused(paused); }
void StartRecording() { TheDevice().StartRecording(); }
std::vector<float> TakeRecording() { return TheDevice().TakeRecording(); }
void Attach(const std::shared_ptr<Playback>& playback) { TheDevice().Attach(playback); }

}  // namespace orchard::audio
