// Makes the scroll view on its object snap to pages, and keeps the arrows and page indicators in step.
#pragma once

#include "engine/toolkit/scroll_view.h"

namespace orchard {

class MyScroll : public Component, public DragListener, public WheelListener {
 public:
  // How many entries show at once.
  float diff = 1;
  bool Loop = false;
  Handle<Button> leftButton;
  Handle<Button> rightButton;
  Handle<Button> topButton;
  Handle<Button> bottomButton;
  Handle<Object> Content;
  // One indicator a page; the current page's is the interactable one.
  std::vector<Handle<Button>> buttons;

  int GetNum() const { return num_; }
  // Not limited to the pages that exist, except that a single page is always page 0.
  void SetNum(int page);
  void AddNum() { SetNum(InRange(num_ + 1)); }
  void DecNum() { SetNum(InRange(num_ - 1)); }
  // The last page's index.
  int GetMax() const { return static_cast<int>(max_); }
  void SetMax(int lastPage) { max_ = static_cast<float>(lastPage); }
  float GetDiff() const { return diff; }
  ScrollView& View() const { return *Handle<ScrollView>(Owner().Get<ScrollView>()); }

  void ButtonInit();
  void ButtonUpdate();
  // Moves the view to the current page.
  void ScrollUpdate();

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnStart() override { ButtonUpdate(); }
  void OnUpdate() override { ButtonUpdate(); }
  int InRange(int page) const;
  void ReadPage();

  float max_ = 8;
  int num_ = 0;
  int prevnum_ = 0;
  float wheelTurn_ = 0;
};

}  // namespace orchard
