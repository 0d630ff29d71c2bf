#include "support/scene_test.h"
#include "ui/hand_over/active_screen.h"
#include "ui/hand_over/object_ties.h"
#include "ui/hand_over/return_points.h"
#include "ui/paging/tab_manager.h"

namespace orchard {
namespace {

using HandOver = SceneTest;

TEST_F(HandOver, OneRememberedScreenServesOneBackButton) {
  ReturnButtonScript::retScene = "Menu";
  auto& first = screen.AddChild("First").Add<ReturnButtonScript>();
  auto& second = screen.AddChild("Second").Add<ReturnButtonScript>();
  game.Wait();
  EXPECT_TRUE(first.IsRunning());
  EXPECT_FALSE(second.IsRunning());
  struct {
    std::string nextscene;
  } switcher;
  first.ReturnScene(switcher);
  EXPECT_EQ(switcher.nextscene, "Menu");
  first.SetReturnScene();
  first.ReturnScene(switcher);
  EXPECT_EQ(switcher.nextscene, "Scene");
  EXPECT_EQ(ReturnButtonScript::retScene, "");
}

TEST_F(HandOver, TheRememberedPanelOpensEachTime) {
  screens::Register({"Title", [](Object& title) {
                       auto& select = title.Add<ReturnSelectUI>();
                       for (const auto name : {"Title1", "Title2"}) {
                         select.returnUI.emplace_back(title.AddChild(name))->AddChild("Show").SetActive(false);
                       }
                     }});
  ReturnSelectUI::SetReturnUIName("Title2");
  for (const std::string type : {"show", "Show"}) {
    ReturnSelectUI::SetReturnType(type);
    screens::Active()->Add<SceneChangeTab>().ChangeScene("Title");
    game.Wait();
    EXPECT_FALSE(FindObject("Title1"));
    EXPECT_TRUE(FindObject("Title2"));
    EXPECT_EQ(FindObject("Title2/Show") != nullptr, type == "Show");
  }
}

TEST_F(HandOver, AnAddedScreenTakesOverAndUnloadsTheOldOne) {
  screens::Register({"Added", [](Object& added) {
                       auto& change = added.Add<ChangeActiveSceneStart>();
                       change.sceneName = "Added";
                       change.unloadSceneName = "Scene";
                     }});
  screens::Load("Added", LoadMode::kAdditive);
  game.Wait();
  EXPECT_EQ(screens::ActiveName(), "Added");
  game.Wait(3);
  EXPECT_FALSE(screens::Loaded("Scene"));
}

TEST_F(HandOver, HidingAListClearsItAndHidesWhatIsTiedToIt) {
  Object& list = screen.AddChild("List");
  Object& title = screen.AddChild("Title");
  list.Add<OnDisableChildObjectDestroy>();
  list.Add<InterlockEnableAndDisable>().obj = {title};
  const Handle<Object> deep = list.AddChild("Entry").AddChild("Deep");
  list.SetActive(false);
  EXPECT_FALSE(deep || title.IsActive());
  list.SetActive(true);
  EXPECT_TRUE(title.IsActive());
}

}  // namespace
}  // namespace orchard
