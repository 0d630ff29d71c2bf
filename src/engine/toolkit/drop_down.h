// A button that opens a list of options. Only the visible rows exist, so there may be thousands.
#pragma once

#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class DropDown : public Control {
 public:
  std::vector<std::string> options;
  // Shows the chosen option.
  Handle<Text> caption;
  Signal<int> onChanged;

  // The open list is the child "List", above everything else; its rows are buttons named "Option<index>", lettered
  // like the caption.
  float rowHeight = 72;
  int visibleRows = 7;
  Color chosenRowColor{0.9f, 0.9f, 0.9f, 1};
  // Gives the list its background.
  std::function<void(Object& list)> decorateList;

  int Index() const { return index_; }
  void SetIndex(int index);  // clamps, and tells `onChanged` at once when it differs
  // Empty when the index lies past the options.
  std::string Chosen() const;

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Open();
  void Close();
  void Choose(int index);
  void ShowRowsInSight();
  Object& AddRow(int index);

  int index_ = 0;
  Handle<Object> list_;
  Handle<Object> rows_;
};

}  // namespace orchard
