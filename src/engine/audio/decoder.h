// Turns an encoded sound into stereo samples, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace orchard::audio {

inline constexpr int kHighestSampleRate = 384'000;

class Decoder {
 public:
  struct Format {
    std::int64_t frames = 0;  // 0 when the bytes are no sound
    int sampleRate = 0;
  };

  explicit Decoder(std::string_view encoded);  // the bytes must outlive the decoder
  ~Decoder();

  Format GetFormat() const;
  void Seek(std::int64_t frame);

  // Up to `frames` pairs of a left and a right sample; fewer at the end, or where the sound is damaged.
  std::vector<float> Read(std::int64_t frames);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace orchard::audio
