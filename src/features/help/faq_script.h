// The frequently asked questions, which begin with the help's topics on the game.
#pragma once

#include "ui/help/help_topics.h"

namespace orchard {

class FAQScript {
 public:
  static std::vector<HelpTopic> Topics();
};

}  // namespace orchard
