/*
 * A change of tab updates the number, the on and off objects and the background before `onChanged`
 * is emitted, so listeners find the strip already switched. `prevNo_` suppresses a repeated
 * choice, and its start value of -1 is why a `tabNo` of -1 selects nothing at creation.
 */
#include "ui/paging/tab_manager.h"

#include <algorithm>

#include "engine/scene/screens.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void TabManager::LinkCharacterList(std::function<void(int)> showCharacter, bool isZeroAll) {
  onChanged.Connect([show = std::move(showCharacter), isZeroAll](int no) { show(isZeroAll ? no : no + 1); });
}

void TabManager::ChangeTab(int no) {
  if (no == prevNo_) return;
  tabNo = prevNo_ = no;
  for (int i = 0; i < std::ssize(tabList); ++i) {
    SetShown(tabList[i].ON, i == no);
    SetShown(tabList[i].OFF, i != no);
  }
  ShowOnly(bgList, no);
  onChanged.Emit(no);
}

void TabManager::AddNumChangeTab(int add) {
  const int count = static_cast<int>(tabList.size());
  const int wanted = tabNo + add;
  const int no = wanted < 0 ? count - 1 : wanted >= count ? 0 : wanted;
  ChangeTab(no);
  if (!myScroll) return;
  // Moving forward puts the tab last in view: with three entries showing, tab 5 scrolls to page 3,
  // which shows tabs 3 to 5.
  const int atRightEdge = std::max(0, no + 1 - static_cast<int>(myScroll->GetDiff()));
  myScroll->SetNum(add > 0 ? atRightEdge : std::min(no, myScroll->GetMax()));
}

void SceneChangeTab::ChangeScene(std::string_view screen) const { screens::Load(screen); }

}  // namespace orchard
