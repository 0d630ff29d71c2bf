// Small components for developer screens.
#pragma once

#include "engine/text/text.h"

namespace orchard::tools {

class JumpToLine : public Component {
 public:
  // Opens "Main" and fast-forwards its script to the line whose number the label shows.
  // `text` counts lines from 1.
  void StartJumpToLine(const Text& text);
  void StartJumpToLine(int line);

 private:
  Routine<> Jump(int line);
};

// Writes the device's id into the text on its object.
class GetIDTest : public Component {
  void OnStart() override;
};

// Gives every text below its object one font.
class EditorAutoChangeFont : public Component {
 public:
  Font font = Font::kSans;

 private:
  void OnStart() override;
};

}  // namespace orchard::tools
