// What the three waiting screens share: a gauge with a line of text.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

class GaugeMaskScript;
class Text;

class ProgressScreen : public Component {
 public:
  Handle<Text> text;
  Handle<GaugeMaskScript> gaugeMaskScript;

 protected:
  void ShowPercent(int percent);
};

}  // namespace orchard
