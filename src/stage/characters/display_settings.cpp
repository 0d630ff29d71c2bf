/*
 * Checks two display states once a frame: the visibility of a face by the reader's setting, and
 * the colour of a body by who is talking.
 */
#include "stage/characters/display_settings.h"

#include "core/play/play_controls.h"
#include "core/play/reader_settings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"

namespace orchard {

void PlayerFaceConfig::OnUpdate() {
  const Handle<GroupAlpha> group = Owner().Get<GroupAlpha>();
  if (group->alpha == 0 || group->alpha == 1) group->alpha = ReaderSettings::faceON ? 1 : 0;
}

void TalkCharaColorChange::OnUpdate() {
  // Colours are written only when the state flips, not in every frame.
  if (ChangeOff || isTalking == (Owner().name == PlayControls::talkobjname)) return;
  isTalking = !isTalking;
  for (const Object* part : {Owner().Find("base"), Owner().Find("base/face")}) {
    if (auto* image = part ? part->Get<Image>() : nullptr) image->color = isTalking ? talkingColor : grayColor;
  }
}

}  // namespace orchard
