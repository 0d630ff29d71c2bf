// The words of the home screen's pop-up about hearts that a stress check would earn.
#pragma once

#include <string>

#include "core/translation.h"
#include "engine/text/text.h"

namespace orchard {

class StressCheckRecoveryText : public Component {
 public:
  static inline std::string title;
  static inline std::string main;

  Handle<Text> titleText;
  Handle<Text> mainText;

 private:
  void OnEnable() override {
    titleText->text = Translated(title);
    mainText->text = Translated(main);
  }
};

}  // namespace orchard
