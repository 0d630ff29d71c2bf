/*
 * Shows one whole percentage both as a gauge fraction and as text: 45 sets the gauge to 0.45.
 */
#include "assets/flow/progress_screen.h"

#include "core/written_forms.h"
#include "engine/text/text.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

void ProgressScreen::ShowPercent(int percent) {
  // Integer division would give 0 for everything from 0 to 99.
  gaugeMaskScript->value = static_cast<float>(percent) / 100;
  text->text = ShownPercent(percent);
}

}  // namespace orchard
