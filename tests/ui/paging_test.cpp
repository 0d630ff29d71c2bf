/*
 * Turns pages and tabs as a player does, by drag, arrow, wheel and tap, and checks which page is
 * settled on and who is told. Callbacks append their number to one list, so a missing, doubled or
 * misplaced call shows there. Page numbers count from 0, and SetMax takes the last number rather
 * than the number of pages.
 */
#include "engine/input/input.h"
#include "support/scene_test.h"
#include "ui/kit/kit.h"
#include "ui/paging/bypass.h"

namespace orchard {
namespace {

using testing::ElementsAre;

class Paging : public SceneTest {
 protected:
  // Two frames pass before the pages are handed to a test, so the cards are in place when it
  // starts to drag.
  MyScroll& AddPages(int count, const kit::CarouselOptions& options = {}) {
    MyScroll& pages = kit::Carousel(screen, "Pages", at::Top(0, 400), options);
    for (int i = 0; i < count; ++i) kit::Card(*pages.Content, "Page" + std::to_string(i), at::Fill());
    game.Wait(2);
    return pages;
  }

  std::vector<int> told;
  const kit::TabAction tell = [this](int number) { told.push_back(number); };
};

// A page is 720 wide. A drag of 360 is half a page and goes to the even page 0, 1080 is one and a
// half and goes to 2, and 4000 would be past page 5 but stops at 3.
TEST_F(Paging, ADragSnapsToTheNearestPage) {
  MyScroll& pages = AddPages(4);
  EXPECT_FALSE(game.Sees("Previous"));
  // From page 0: short of half a page, exactly half (to the even page), most of one, and far past the last.
  for (const auto& [distance, page] : {std::pair(300.0f, 0), {360.0f, 0}, {500.0f, 1}, {1080.0f, 2}, {4000.0f, 3}}) {
    // Starts every case from the first page, since distances are measured from there.
    pages.SetNum(0);
    game.Drag({600, 100}, {600 - distance, 100});
    game.Wait(30);
    EXPECT_EQ(pages.GetNum(), page) << distance;
    EXPECT_NEAR(game.CentreOf("Page" + std::to_string(page)).x, 360, 0.1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pages.buttons[i]->interactable, i == page);
  }
  // Relies on the last case in the table having ended on the last page.
  EXPECT_FALSE(game.Sees("Next"));
}

// With 4 of 12 cards in view the last position is 12 - 4 = 8, which is where Previous goes from 0.
TEST_F(Paging, ArrowsAndWheelWrapOnlyInALoop) {
  MyScroll& pages = AddPages(12, {.visible = 4, .loop = true});
  game.Tap("Previous");
  EXPECT_EQ(pages.GetNum(), 8);
  game.Tap("Next");
  EXPECT_EQ(pages.GetNum(), 0);
  pages.Loop = false;
  // Half turns of the wheel add up: the first leaves the page at 0 and the second completes a step
  // to 1, an eighth of the way.
  for (const auto& [turn, page] : {std::pair(1.0f, 0), {-0.5f, 0}, {-0.5f, 1}}) {
    input::report::Wheel(turn);
    game.Wait();
    EXPECT_EQ(pages.View().HorizontalPosition(), page / 8.0f);
  }
}

TEST_F(Paging, AShortListStaysAtItsStart) {
  MyScroll& pages = AddPages(1);
  // A last page of 0 means one page and -1 means none; neither may be dragged or set away from the
  // start.
  for (const int last : {0, -1}) {
    pages.SetMax(last);
    game.Drag({600, 100}, {0, 100});
    pages.SetNum(2);
    EXPECT_EQ(pages.GetNum(), 0);
    EXPECT_EQ(pages.Content->position.x, 0);
  }
}

TEST_F(Paging, AVerticalViewHasPageZeroAtTheTop) {
  // No spacing or padding, so that three pages fill exactly 1200 and a page equals the view's
  // height.
  ScrollView& list = kit::List(screen, "List", at::Top(0, 400), {.spacing = 0, .padding = {}});
  for (int i = 0; i < 3; ++i) list.content->AddChild("Page", at::Top(0, 400));
  auto& pages = list.Owner().Add<MyScroll>();
  pages.SetMax(2);
  game.Wait();
  // Dragging up by 300 of 400 is past half a page. Page 1 of 0 to 2 is the middle, hence 0.5.
  game.Drag({300, 350}, {300, 50});
  EXPECT_EQ(pages.GetNum(), 1);
  EXPECT_EQ(list.VerticalPosition(), 0.5f);
}

TEST_F(Paging, TabsTellTheirListsOnlyOfChanges) {
  TabManager& tabs = kit::CharacterTabs(screen, "Residents", tell);
  tabs.LinkCharacterList(tell, false);
  tabs.bgList = {screen.AddChild("First"), screen.AddChild("Second")};
  for (const auto name : {"Ren", "Julian", "Julian"}) game.Tap(name);
  // The 0 comes before any tap. The second tap on Julian changes nothing and stays silent, and
  // each change is told once although tell is handed over twice.
  EXPECT_THAT(told, ElementsAre(0, 1, 2));
  // With tab 2 chosen it is bgList[1] that shows, one less than the tab's number.
  EXPECT_TRUE(game.Sees("Julian/ON") && game.Sees("Ren/OFF") && tabs.bgList[1]->IsActive());
  EXPECT_FALSE(game.Sees("Ren/ON") || tabs.bgList[0]->IsActive());
}

TEST_F(Paging, SteppingKeepsTheChosenTabInSight) {
  constexpr int kTabs = 10;
  std::vector<kit::TabWords> words;
  words.reserve(kTabs);
  for (int i = 0; i < kTabs; ++i) words.push_back({"Tab" + std::to_string(i), std::to_string(i)});
  const TabManager& tabs = kit::Tabs(screen, "Strip", words, tell, kit::kTabsPlace, {.visible = 3});
  for (const auto arrow : {"Previous", "Next"}) {
    // Ten steps over ten tabs wrap round to tab 0 in either direction, though only three are in
    // view at a time.
    for (int step = 0; step < 10; ++step) {
      game.Tap(arrow);
      EXPECT_TRUE(game.CanTap("Tab" + std::to_string(tabs.tabNo))) << arrow << tabs.tabNo;
    }
    EXPECT_EQ(tabs.tabNo, 0);
  }
  // One call before any step and twenty for the steps.
  EXPECT_EQ(told.size(), 21);
}

TEST_F(Paging, AMirrorFollowsWithinTheFrameAndHearsTheClicks) {
  const auto build = [&](const char* name, int id, const Placement& place) -> ScrollView& {
    ScrollView& list = kit::List(screen, name, place);
    for (int i = 0; i < 8; ++i) kit::CardButton(*list.content, "Entry", [this, id] { tell(id); }, at::Top(0, 100));
    return list;
  };
  ScrollView& copy = build("Copy", 2, at::Top(600, 100));
  ScrollView& touched = build("Touched", 1, at::Top(0, 400));
  {
    // The targets are set inside this scope, before any frame runs, and the braces end it ahead of
    // the wait.
    const BuildScope building;
    touched.Owner().Add<ByPassScrollView>().targetScrollViewObj = copy.Owner();
    touched.Owner().Add<ChildrenAddBypassButtonEvent>().targetObject = copy.Owner();
  }
  game.Wait(2);
  game.TapAt({300, 60});
  // One tap is heard twice, first by the entry touched and then by its counterpart in the copy.
  EXPECT_THAT(told, ElementsAre(1, 2));
  game.Drag({300, 350}, {300, 250});
  EXPECT_LT(touched.VerticalPosition(), 1);
  // The two views differ in place and height, so equal rectangles mean the copy's content is laid
  // exactly over the touched one, not just scrolled by the same share.
  EXPECT_EQ(copy.content->WorldRect(), touched.content->WorldRect());
}

}  // namespace
}  // namespace orchard
