/*
 * Shows one set of objects and hides the other when an event whose flag is set arrives.
 */
#include "ui/buttons/button_highlight.h"

#include "engine/toolkit/focus.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void MyImageSpriteChangeButtonEvent::OnPointerExit(const PointerEvent&) {
  // A button that still has the focus stays highlighted.
  HighlightIf(onPointerExit && focus::Current() != &Owner(), false);
}

void MyImageSpriteChangeButtonEvent::HighlightIf(bool acts, bool highlighted) {
  if (!acts) return;
  SetShown(ON, highlighted);
  SetShown(OFF, !highlighted);
  SetShown(ONs, highlighted);
  SetShown(OFFs, !highlighted);
}

}  // namespace orchard
