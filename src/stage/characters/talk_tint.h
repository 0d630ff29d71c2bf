// The dimming of the characters who listen.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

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
