// The look of a set of choices.
#pragma once

#include "scenario/choices/choice_set.h"

namespace orchard {

ChoiceSet& BuildChoices(Object& parent);

}  // namespace orchard
