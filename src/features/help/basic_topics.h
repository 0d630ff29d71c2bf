// The help's entries on the game itself, with which the frequently asked questions begin too.
#pragma once

#include <initializer_list>
#include <vector>

#include "ui/help/help_topics.h"

namespace orchard {

// The story, its gauge, affection and gems, then `more`.
std::vector<HelpTopic> GameTopicsAnd(std::initializer_list<HelpTopic> more);
HelpTopic DataTransferTopic();

}  // namespace orchard
