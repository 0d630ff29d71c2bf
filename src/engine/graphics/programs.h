// The shader programs.
#pragma once

#include "engine/graphics/draw_list.h"

namespace orchard::render {

enum Attribute { kPositionAttribute, kUvAttribute, kColorAttribute };

class Programs {
 public:
  // Compiles the state's program on first use, and sets it up for a target of that area.
  void Use(const DrawState& state, const Box& area);

 private:
  std::array<unsigned, 3> names_{};
};

}  // namespace orchard::render
