/*
 * Recolours a body's "base" and "base/face" images when its object starts or stops being the named
 * speaker, and leaves them alone between such changes.
 */
#include "stage/characters/talk_tint.h"

#include "core/play/play_controls.h"
#include "engine/graphics/image.h"

namespace orchard {

void TalkCharaColorChange::OnUpdate() {
  if (ChangeOff || isTalking == (Owner().name == PlayControls::talkobjname)) return;
  isTalking = !isTalking;
  for (const Object* part : {Owner().Find("base"), Owner().Find("base/face")}) {
    if (auto* image = part ? part->Get<Image>() : nullptr) image->color = isTalking ? talkingColor : grayColor;
  }
}

}  // namespace orchard
