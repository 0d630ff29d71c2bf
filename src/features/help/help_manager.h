// The help list, whose contact entry leads to the support mail and the contact page.
#pragma once

#include "ui/help/help_topics.h"

namespace orchard {

class WebPage {
 public:
  // Opens the contact page in the browser.
  static void StartWebView();
};

// Sits on the page that shows the list.
class HelpManager : public Component {
 public:
  std::vector<HelpTopic> Topics();
  void ShowToiawase();
};

}  // namespace orchard
