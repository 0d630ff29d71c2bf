// A movie file, decoded into pictures as time goes on, and into one clip for its sound.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/clip.h"

namespace orchard::video {

class Movie {
 public:
  // Nothing, with one log line, when the file is missing or damaged. The first picture is ready.
  static std::unique_ptr<Movie> Open(const std::string& path);

  struct State;
  explicit Movie(std::unique_ptr<State> state);
  ~Movie();

  int Width() const;
  int Height() const;
  std::span<const std::uint8_t> Pixels() const;  // RGBA, top row first
  const ClipPtr& Sound() const;                  // null for a silent movie

  // Moves on to the picture that is due `seconds` after the start. True when the picture changed.
  bool AdvanceTo(double seconds);
  bool HasEnded() const;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace orchard::video
