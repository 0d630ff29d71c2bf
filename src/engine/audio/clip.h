// A sound. It stays encoded in memory and is decoded piece by piece while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace orchard {

class Clip {
 public:
  // Use DecodeClip and its siblings, which check the bytes.
  Clip(std::string name, std::string encoded, std::int64_t frames, int sampleRate)
      : name_(std::move(name)), encoded_(std::move(encoded)), frames_(frames), sampleRate_(sampleRate) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  float Length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }  // seconds
  std::int64_t Frames() const { return frames_; }
  int SampleRate() const { return sampleRate_; }
  const std::string& Encoded() const { return encoded_; }

 private:
  std::string name_;
  std::string encoded_;
  std::int64_t frames_;
  int sampleRate_;
};

using ClipPtr = std::shared_ptr<Clip>;

// Recognises Ogg, WAV, FLAC and MP3 by their content. Null, with one log line, when the bytes are no sound.
ClipPtr DecodeClip(std::string name, std::string bytes);

// Null when the file is missing or is no sound.
ClipPtr LoadClip(std::string name, const std::string& path);

// `samples` alternate between the left and the right channel.
ClipPtr ClipFromSamples(std::string name, std::span<const std::int16_t> samples, int sampleRate);

}  // namespace orchard
