// What a character does over frames. Each motion jumps to its end when the reader hurries.
#pragma once

#include <array>
#include <optional>

#include "stage/characters/builder.h"

namespace orchard {

// One stretch of a rise or a squat.
struct Leg {
  float y = 0;
  float frames = 0;
  float hold = 0;  // frames to stay at its end
};
using Legs = std::array<Leg, 3>;

// An entry or an exit: the body fades while it slides or, with `legs`, passes three heights.
struct Passage {
  Vec2 place;        // where the character stands
  float slide = 0;   // the distance covered, to the right
  float frames = 1;  // of the fade
  std::optional<Legs> legs;
};

Routine<> BustUpShow(Handle<Characters> characters, int i, Passage entry, Layering layering, Expression expression);
Routine<> BustUpHide(Handle<Characters> characters, int i, Passage exit, Layering layering);
// Rebuilds the character in its recorded look and fades that in over the old one.
Routine<> BustUpChange(Handle<Characters> characters, int i, std::optional<float> fadeFrames, Layering layering,
                       Expression expression);

// These two carry on with the new body after a change of look.
Routine<> BustUpMove(Handle<Characters> characters, int i, Vec2 target, int frames, bool eased);
Routine<> BustUpAction(Handle<Characters> characters, int i, int amplitude, int frames);

// Fades everybody out together and removes them.
Routine<> FadeOutAll(Handle<Characters> characters, float frames);

}  // namespace orchard
