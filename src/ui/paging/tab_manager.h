// A strip of tabs that selects one and tells the lists below it.
#pragma once

#include "ui/paging/my_scroll.h"

namespace orchard {

class TabManager : public Component {
 public:
  struct Tab {
    Handle<Object> root;
    Handle<Object> ON;
    Handle<Object> OFF;
    // A mark for something new; its screen switches it.
    Handle<Object> Icon;
  };

  std::vector<Tab> tabList;
  // Set before creation, it is the first tab chosen; -1 chooses none.
  int tabNo = 0;
  // One background a tab, or none at all.
  std::vector<Handle<Object>> bgList;
  // Shows the tabs when they do not all fit.
  Handle<MyScroll> myScroll;
  // Given the tab's index, at creation too.
  Signal<int> onChanged;

  // `showCharacter` is given character numbers: tab 0 is character 1, or 0 for all of them with `isZeroAll`.
  void LinkCharacterList(std::function<void(int)> showCharacter, bool isZeroAll);

  void ChangeTab(int no);
  // Selects a neighbour, wrapping around, and keeps it in sight.
  void AddNumChangeTab(int add);

 private:
  void OnCreate() override { ChangeTab(tabNo); }

  int prevNo_ = -1;
};

// A tab that is a screen of its own.
class SceneChangeTab : public Component {
 public:
  // At once, without the screen switcher.
  void ChangeScene(std::string_view screen) const;
};

}  // namespace orchard
