/*
 * Runs the story album as a stack of levels, of which the top one fills the list. OnStart picks
 * the tabs and lets Open choose between the levels saved by a replay, a remembered stage and a
 * fresh start. From then on OnUpdate compares the tabs with the last known ones and starts over
 * when they differ. Static members carry the state across scene changes, and they are consumed or
 * reset here so that an old return does not repeat itself.
 */
#include "story/albums/stories/scenario_albun_manager.h"

#include "common/album_tabs.h"
#include "common/look/residents.h"
#include "core/dialog/my_dialog.h"
#include "core/my_web_request.h"
#include "core/qarv_main_system.h"
#include "story/albums/character_tab.h"
#include "ui/kit/captions.h"

namespace orchard {
namespace {

constexpr Caption kEveryone{"みんなの物語", "Everyone", "Alle", "Tout le monde"};
constexpr Caption kNoTechniques{"心理テクニックはまだありません", "No techniques yet", "Noch keine Techniken",
                                "Pas encore de techniques"};

// Takes the wanted tab once and leaves 0 behind. A number outside the row falls back to the first
// tab: with five tabs, 4 is kept and 5 becomes 0.
int TakeTab(int& wanted, const TabManager& tabs) {
  const int tab = std::exchange(wanted, 0);
  return tab >= 0 && tab < std::ssize(tabs.tabList) ? tab : 0;
}

}  // namespace

void ScenarioAlbunManager::OnStart() {
  scenarioAlbumButton_ret = nullptr;
  // Sets the tab and its remembered number together. Otherwise OnUpdate would see a change and
  // replace the list that Open restores.
  TAB1->ChangeTab(tab1No = TakeTab(album_tabs::retTab1No, *TAB1));
  TAB2->ChangeTab(tab2No = TakeTab(album_tabs::retTab2No, *TAB2));
  Open();
  TabIconUpdate();
}

void ScenarioAlbunManager::Open() {
  using QARVMainSystem::isEventStoryPlay, QARVMainSystem::isSideStoryPlay;
  // A replay that was given up leaves its levels behind, and another screen may have asked for other tabs since.
  if (handedOverTabs != std::pair(tab1No, tab2No)) hierarchyList_static.clear();
  // The exchange empties the saved levels, so they are restored once.
  if (!hierarchyList_static.empty()) {
    hierarchyList_tmp = std::exchange(hierarchyList_static, {});
    isSideStoryPlay = isEventStoryPlay = false;
    CreateHierarchy();
  } else if (stage_static && tab1No == kMain) {
    Start(SetScenarioList(*stage_static, true));
  } else {
    // When the first flag was set, the second is not looked at; HandOver sets at most one of them.
    // Without a replay behind it, the album forgets both scroll positions.
    const bool afterPlay = std::exchange(isSideStoryPlay, false) || std::exchange(isEventStoryPlay, false);
    if (!afterPlay) verticalNormalizedPosition_stages = verticalNormalizedPosition_scenarios = 1;
    InitScenarioList();
  }
}

void ScenarioAlbunManager::OnUpdate() {
  if (TAB1->tabNo != tab1No || TAB2->tabNo != tab2No) {
    // The filter survives a change of character but not a change of kind.
    if (TAB1->tabNo != tab1No) isUnReadOnly = false;
    tab1No = TAB1->tabNo;
    tab2No = TAB2->tabNo;
    InitScenarioList();
  }
  returnHierarchyButton->Owner().SetActive(hierarchyList_tmp.size() >= 2);
  unReadOnlyMark->SetActive(isUnReadOnly);
  noHaveText->Owner().Parent()->SetActive(list->IsEmpty());
  if (list->IsEmpty()) noHaveText->text = (tab1No == kTechniques ? kNoTechniques : caption::nothingYet).Now();
}

void ScenarioAlbunManager::TabIconUpdate() {
  for (int tab = 0; tab < std::ssize(TAB1->tabList); ++tab) TAB1->tabList[tab].Icon->SetActive(HasUnread(tab));
}

// Starts over with a single level. Tips are appended after Push, because showing a level clears
// the list. On the main tab the stage position is set last and therefore stands.
void ScenarioAlbunManager::InitScenarioList() {
  hierarchyList_tmp.clear();
  Push(Top(tab1No, tab2No));
  const auto tips = tab1No == kTechniques ? Tips(tab2No) : std::vector<QARVMainSystem::MentalTipsData>();
  for (const auto& tip : tips) SetMentalTipsList(tip);
  TakeScenariosPosition(hierarchyList_tmp.back().CountOf(FuncType::SideStoryScenarioStart) + std::ssize(tips));
  if (tab1No == kMain) {
    stage_static.reset();
    list->view->SetVerticalPosition(verticalNormalizedPosition_stages);
  }
  returnStageButton->interactable = false;
}

// The bottom level stays, since the other methods read back() without a check.
void ScenarioAlbunManager::ReturnHierarchy() {
  if (hierarchyList_tmp.size() < 2) return;
  hierarchyList_tmp.pop_back();
  CreateHierarchy();
}

void ScenarioAlbunManager::Push(ScenarioAlbumHierarchy level) {
  hierarchyList_tmp.push_back(std::move(level));
  ShowTopOfStack(false);
}

// Restores the position after the entries are in place. The stack must not be empty.
void ScenarioAlbunManager::CreateHierarchy() {
  ShowTopOfStack(true);
  list->view->SetVerticalPosition(hierarchyList_tmp.back().verticalNormalizedPosition);
}

// The flag tells a level shown again from a new one: it selects the unread check and is passed on
// to Press.
void ScenarioAlbunManager::ShowTopOfStack(bool rebuilt) {
  const ScenarioAlbumHierarchy& level = hierarchyList_tmp.back();
  list->Clear();
  // The checks hold handles to the entries just cleared, so both lists are emptied together.
  unReadCheckList.clear();
  for (const AlbumRecord& record : level.buttonList) {
    // Captures the record by value, so the entry does not refer into a level that may be popped.
    Object& item = list->Append(record->name, [this, record, rebuilt](Object& entry) {
      scenario_frame_template(entry, *record, [this, record, rebuilt] { Press(record, rebuilt); });
    });
    unReadCheckList.push_back(rebuilt ? RebuiltCheck(item, *record) : FirstCheck(item, *record));
  }
  // Tab 0 belongs to resident 1. A level's own title takes precedence over the name.
  const Caption& whose = tab2No == kAllCharactersTab ? kEveryone : ResidentOf(tab2No + 1).name;
  heading->text = level.title.empty() ? whose.Now() : level.title;
  CheckUnReadButton();
}

void ScenarioAlbunManager::SetMentalTipsList(const QARVMainSystem::MentalTipsData& tip) {
  const kit::Action show = [this, content = tip.content] {
    Start(MyDialog::shared->ShowDialogCLOSE(content, "", MyDialog::POPSIZE::LL));
    kit::PlaySound(kit::Sound::kOk);
  };
  Object& item =
      list->Append(tip.tipsID, [this, title = tip.title, show](Object& entry) { tipTemplate(entry, title, show); });
  // The filter neither hides a tip nor appears because of one.
  unReadCheckList.push_back({item, false, false});
}

}  // namespace orchard
