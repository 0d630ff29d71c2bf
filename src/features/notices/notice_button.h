// How a screen carries the notices.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Adds the round button "Notices", with its unread mark, and the list and the reader that it opens. `place` is a square
// of 88 or more. The first such screen of a run also opens the forced notices.
Object& AddNoticeButton(Object& parent, const Placement& place);

}  // namespace orchard
