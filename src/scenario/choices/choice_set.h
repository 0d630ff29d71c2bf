// The choices that a script offers, from its "[seladd" lines to the press.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/toolkit/control.h"

namespace orchard {

struct Choice {
  std::string text;
  std::string target;
  int trustadd = 0;
  std::optional<int> trustno;  // whose trust grows

  static Choice Read(std::string_view line);
};

// On the container of the buttons.
class ChoiceSet : public Component {
 public:
  // Builds "SelectButton0" and so on under `set`.
  std::function<std::vector<Handle<Button>>(Object& set, const std::vector<Choice>&)> selecttemplate;
  Color chosenColor;

  void Add(Choice choice, int line);
  const std::vector<Choice>& Choices() const { return choices_; }
  // The line of the first "[seladd".
  int FirstLine() const { return selline; }

  // Shows the buttons and gives the index of the one pressed, which keeps its pressed look until `Clear`.
  Routine<int> Offer();
  void Clear();
  // All the choices, one a line, with an arrow at the one taken.
  std::string BackLogText(int taken) const;

  bool IsShown() const { return Owner().IsActiveSelf(); }
  void SetShown(bool shown) { Owner().SetActive(shown); }
  // Null unless choices are in sight.
  Object* FirstButton() const;

 private:
  void SetSelectButton();
  void PushSelectButton(int no);

  std::vector<Choice> choices_;
  int selline = 0;
  Handle<Object> set_;
  std::vector<Handle<Button>> buttons_;
  std::optional<int> pressed_;
};

}  // namespace orchard
