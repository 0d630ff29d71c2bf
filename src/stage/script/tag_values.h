// Reads the numbers and colour fills of a stage tag before anything acts on them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace orchard {

struct ColourFill {
  Color colour;
  Vec2 size;
};

// An attribute that is missing reads as absent. So does a malformed one, which also spoils the whole tag.
class TagValues {
 public:
  explicit TagValues(std::string_view line) : line_(line) {}

  std::optional<int> Whole(std::string_view attribute);
  std::optional<float> Decimal(std::string_view attribute);
  // " time", given in milliseconds.
  std::optional<int> Frames();
  // "color,0xRRGGBB,width,W,height,H" or "#RRGGBB,W,H"; absent for a file name. An unreadable colour is black.
  std::optional<ColourFill> Fill(std::string_view value);

  // False, with a log line, when the tag is to be skipped.
  bool Accept() const;

 private:
  template <typename T>
  std::optional<T> Read(std::string_view attribute, std::optional<T> (*parse)(std::string_view));

  std::string_view line_;
  bool malformed_ = false;
};

// It holds " hide" or " delete".
bool AsksToHide(std::string_view line);

}  // namespace orchard
