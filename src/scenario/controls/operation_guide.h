// The page that explains the controls.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace orchard {

// On the object "KihonSousa", which receives the page.
class OperationGuide : public Component {
 public:
  // Builds the page under the object, with a `GroupAlpha`.
  std::function<Object&(Object& parent)> guideTemplate;

  // Keys and pad do nothing else until "Cross" or `Close`.
  Routine<> KihonSousa();
  void Close() { closing_ = true; }

 private:
  bool closing_ = false;
};

}  // namespace orchard
