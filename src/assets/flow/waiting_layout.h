// The pieces that the waiting screens are built from.
#pragma once

#include "assets/flow/progress_screen.h"
#include "core/language.h"
#include "engine/scene/placement.h"

namespace orchard {

// A card at the foot of `parent` with a heading, the gauge and its line of text, which it links to `screen`.
Object& BuildProgressCard(Object& parent, const Caption& heading, ProgressScreen& screen);
// The six residents side by side, as in a group photograph, standing on the parent's lower edge.
void BuildResidents(Object& parent);

}  // namespace orchard
