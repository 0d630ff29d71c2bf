// What a routine can wait for, besides other routines and anything with `bool Done() const`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphics/texture.h"

namespace orchard {

struct Wait {
  int64_t frame = 0;            // not before this frame
  bool atEndOfFrame = false;    // after the late updates, rather than before them
  std::function<bool()> ready;  // and then not before this holds
};

Wait NextFrame();
// No wait at all for zero or fewer.
Wait Frames(int count);
// At least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
// Tested now and then once a frame; costs no frame when it holds already.
Wait Until(std::function<bool()> condition);
// Until these pictures are decoded, so that a fade or a reveal begins with them in place. Null ones are passed over.
Wait UntilDecoded(std::vector<TexturePtr> pictures);

}  // namespace orchard
