// The story album: two rows of tabs over a stack of lists, from which stories are read again.
#pragma once

#include "story/albums/lazy_list.h"
#include "story/albums/stories/album_levels.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class ScenarioAlbunManager : public Component, public AlbumLevels {
 public:
  // What outlives the screen, so that a replay comes back to the list that it left.
  static inline std::vector<ScenarioAlbumHierarchy> hierarchyList_static;
  static inline std::optional<QARVMainSystem::Stage> stage_static;
  static inline float verticalNormalizedPosition_stages = 1;
  // Holds for one list only.
  static inline float verticalNormalizedPosition_scenarios = 1;
  static inline AlbumRecord scenarioAlbumButton_ret;

  Handle<TabManager> TAB1;
  Handle<TabManager> TAB2;
  Handle<LazyList> list;
  std::function<void(Object& item, const ScenarioAlbumButton& record, kit::Action press)> scenario_frame_template;
  std::function<void(Object& item, const std::string& title, kit::Action press)> tipTemplate;
  Handle<Button> returnHierarchyButton;
  Handle<Button> returnStageButton;
  Handle<Button> unReadButton;
  Handle<Object> unReadOnlyMark;
  Handle<Text> heading;
  // Its parent is shown and hidden with it.
  Handle<Text> noHaveText;
  Handle<Object> POPUP_SelectRoute;
  Handle<Button> normalRouteButton;
  Handle<Button> happyRouteButton;

  void InitScenarioList();
  void ReturnHierarchy();
  void PushUnRead();
  // Offers the filter on every tab but the first, until the next list decides for itself.
  void CheckUnreadONOFF();
  void SelectRouteDecide(int route);

  // Marks the side story that the album started last as read; the stop-over hub calls it once that story has ended.
  static void MarkSideStoryRead();

 private:
  using FuncType = ScenarioAlbumButton::FuncType;

  struct UnReadCheck {
    Handle<Object> obj;
    // The filter hides it.
    bool isReaded;
    // It makes the filter's button appear.
    bool isTarget;
  };

  static UnReadCheck FirstCheck(Object& item, const ScenarioAlbumButton& record);
  static UnReadCheck RebuiltCheck(Object& item, const ScenarioAlbumButton& record);

  void OnStart() override;
  void OnUpdate() override;
  void Open();
  void TabIconUpdate();

  void Push(ScenarioAlbumHierarchy level);
  void CreateHierarchy();
  void ShowTopOfStack(bool rebuilt);
  void SetMentalTipsList(const QARVMainSystem::MentalTipsData& tip);
  void CheckUnReadButton();
  void ChangeActiveForUnReaded() const;
  void RememberPosition();
  void TakeScenariosPosition(std::ptrdiff_t entries = 1);

  void Press(const AlbumRecord& record, bool rebuilt);
  Routine<> SetScenarioList(QARVMainSystem::Stage stage, bool isReturned);
  Routine<> SetEventStage(AlbumRecord event);
  void SetEventScenarioList(const ScenarioAlbumButton& eventStage);

  Routine<> ScenarioStart(AlbumRecord record);
  Routine<> SideStoryScenarioStart(AlbumRecord record);
  Routine<> EventStoryScenarioStart(AlbumRecord record);
  void OfferRoutes(AlbumRecord record, bool twoRoutes, bool normal, bool happy);
  void ShowPOPUP_SelectRoute(bool normal, bool happy) const;
  void HandOver();

  // The tabs that `hierarchyList_static` belongs to.
  static inline std::pair<int, int> handedOverTabs;
  // Of the stage whose scenarios are held, which need not be `stage_static`.
  static inline std::string heldStageTitle;

  int tab1No = 0;
  int tab2No = 0;
  bool isUnReadOnly = false;
  std::vector<UnReadCheck> unReadCheckList;
  std::optional<QARVMainSystem::Stage> stage_tmp;
  std::vector<ScenarioAlbumHierarchy> hierarchyList_tmp;
  // The entry whose start was answered last.
  AlbumRecord starting_;
};

}  // namespace orchard
