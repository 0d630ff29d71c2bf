// Makes a character's body and face from the templates of its look.
#pragma once

#include <optional>

#include "stage/characters/characters.h"

namespace orchard {

// A place in the drawing order. Each field overrides those before it.
struct Layering {
  bool front = false;
  bool back = false;
  std::optional<int> absolute;
};

void SetBustUpLayer(Object& body, const Layering& layering);

// Character `no` in its present look, on top of its layer and transparent; taken from the preloads where they fit.
// Absent when the look has no body. The character's slots are left to the caller.
Figure BustUpShowCreateObjectFunc(Characters& characters, int no, Expression expression);

}  // namespace orchard
