// Two switches on how characters are shown: the face in the message window, and the dimming of those who listen.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Shows or hides its object's group by the reader's setting. A group in the middle of a fade is left alone.
class PlayerFaceConfig : public Component {
 protected:
  void OnUpdate() override;
};

// Greys a body while somebody else speaks. The game keeps it switched off.
class TalkCharaColorChange : public Component {
 public:
  static constexpr bool kCopyable = false;
  static inline bool ChangeOff = true;

  bool isTalking = false;
  Color talkingColor = kWhite;
  Color grayColor{0.5f, 0.5f, 0.5f, 1};

 protected:
  void OnUpdate() override;
};

}  // namespace orchard
