// The question that every tool asks before it drops or deletes what an author wrote, or registers what looks
// unfinished. It is a silent panel, as every control of the tools is.
#pragma once

#include <functional>

#include "core/language.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"

namespace orchard::tools {

class DropQuestion : public Component {
 public:
  struct Wording {
    Caption title;
    Caption go;
    Caption stay;
  };
  // Changes not registered: "Keep editing" and the words that are given.
  static Wording Unsaved(const Caption& go);

  // Shows `question`. The button with `wording.go` does `go`; the one with `wording.stay`, and Escape, do `stay`.
  void Ask(std::string question, const Wording& wording, std::function<void()> go, std::function<void()> stay = {});
  // Before the way back leaves changes that were not registered.
  void AskBeforeLeaving(std::function<void()> leave);
  void Drop();
  void Keep();

  Handle<Object> popUp;
  Handle<Text> title;
  Handle<Text> text;
  Handle<Text> dropLabel;
  Handle<Text> keepLabel;

 private:
  std::function<void()> drop_;
  std::function<void()> keep_;
};

// Built hidden on `screen`, with the buttons "Keep" and "Drop".
DropQuestion& BuildDropQuestion(Object& screen, std::string name = "DropChanges");

}  // namespace orchard::tools
