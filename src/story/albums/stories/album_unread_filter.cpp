// The story album's filter that shows only what is still unread.
#include <algorithm>

#include "story/albums/stories/scenario_albun_manager.h"

namespace orchard {

// Judges an entry of a freshly pushed level; the braces hold the entry, whether the filter hides
// it, and whether it calls up the button. A side story calls up the button even when it has been
// read.
ScenarioAlbunManager::UnReadCheck ScenarioAlbunManager::FirstCheck(Object& item, const ScenarioAlbumButton& record) {
  switch (record.funcType) {
    case FuncType::SideStoryScenarioStart: return {item, record.isReaded, true};
    case FuncType::SetEventScenarioList: return {item, record.interactable, true};
    case FuncType::SetScenarioList:
    case FuncType::EventStoryScenarioStart: return {item, record.interactable, false};
    default: return {item, false, false};
  }
}

// Judges entries of a level shown again. Here isReaded decides for all kinds, and the two main
// story kinds do not call up the button.
ScenarioAlbunManager::UnReadCheck ScenarioAlbunManager::RebuiltCheck(Object& item, const ScenarioAlbumButton& record) {
  const bool mainStory = record.funcType == FuncType::SetScenarioList || record.funcType == FuncType::ScenarioStart;
  return {item, record.isReaded, !mainStory};
}

// An empty list has no target, so the button disappears with it.
void ScenarioAlbunManager::CheckUnReadButton() {
  unReadButton->Owner().SetActive(std::ranges::any_of(unReadCheckList, &UnReadCheck::isTarget));
}

void ScenarioAlbunManager::CheckUnreadONOFF() { unReadButton->Owner().SetActive(TAB1->tabNo != kMain); }

void ScenarioAlbunManager::PushUnRead() {
  isUnReadOnly = !isUnReadOnly;
  ChangeActiveForUnReaded();
}

// With the filter on, read entries go and unread ones stay; with it off, all checked entries
// return. While the button is hidden, the entries keep the state they have.
void ScenarioAlbunManager::ChangeActiveForUnReaded() const {
  if (!unReadButton->Owner().IsActiveSelf()) return;
  for (const UnReadCheck& check : unReadCheckList) check.obj->SetActive(!isUnReadOnly || !check.isReaded);
}

}  // namespace orchard
