// The medallion on the message window, which shows the head of a character who speaks from off stage.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Shows or hides its object's group by the reader's setting. A group in the middle of a fade is left alone.
class PlayerFaceConfig : public Component {
 protected:
  void OnUpdate() override;
};

// Fills the square `frame` with the medallion. Returns the layer for its bodies, which lies out of sight below `wings`.
Object& BuildWindowFace(Object& frame, Object& wings);

}  // namespace orchard
