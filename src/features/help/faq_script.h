// The frequently asked questions, which begin with five entries of the help.
#pragma once

#include "ui/help/help_topics.h"

namespace orchard {

class FAQScript {
 public:
  static std::vector<HelpTopic> Topics();
};

}  // namespace orchard
