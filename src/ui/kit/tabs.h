// Strips of tabs.
#pragma once

#include "ui/kit/labels.h"
#include "ui/paging/tab_manager.h"

namespace orchard::kit {

// Given the tab's index; also for the first tab, when the strip is created.
using TabAction = std::function<void(int tab)>;

constexpr Placement kTabsPlace = at::Top(0, kTouch, kMargin);
constexpr Placement kCharacterTabsPlace = at::Top(0, 104, kMargin);

struct TabWords {
  std::string name;
  Words words;
};

struct TabOptions {
  // -1 chooses none.
  int first = 0;
  // When there are more tabs than this, they scroll between the arrows "Previous" and "Next". 0 shows all.
  int visible = 0;
};

// Each tab's `Icon` is a hidden badge.
TabManager& Tabs(Object& parent, std::string name, const std::vector<TabWords>& tabs, TabAction onChange,
                 const Placement& place = kTabsPlace, const TabOptions& options = {});

// The six residents' faces, named "Ren" to "Idris". With `withAll`, the tab "All" comes before them.
TabManager& CharacterTabs(Object& parent, std::string name, TabAction onChange,
                          const Placement& place = kCharacterTabsPlace, bool withAll = false);
// The same with the tab "All" after them.
TabManager& CharacterTabsThenAll(Object& parent, std::string name, TabAction onChange, const Placement& place);

}  // namespace orchard::kit
