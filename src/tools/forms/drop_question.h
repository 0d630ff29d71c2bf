// The question that every tool asks before what was typed and not registered is dropped. It is a silent panel, as
// every control of the tools is.
#pragma once

#include <functional>

#include "core/language.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"

namespace orchard::tools {

class DropQuestion : public Component {
 public:
  // Shows `question`. The button with `dropWords` does `drop`; "Keep editing", and Escape, do `keep`.
  void Ask(std::string question, const Caption& dropWords, std::function<void()> drop, std::function<void()> keep = {});
  // Before the way back leaves changes that were not registered.
  void AskBeforeLeaving(std::function<void()> leave);
  void Drop();
  void Keep();

  Handle<Object> popUp;
  Handle<Text> text;
  Handle<Text> dropLabel;

 private:
  std::function<void()> drop_;
  std::function<void()> keep_;
};

// Built hidden on `screen`, as "DropChanges".
DropQuestion& BuildDropQuestion(Object& screen);

}  // namespace orchard::tools
