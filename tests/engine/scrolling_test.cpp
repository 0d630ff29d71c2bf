/*
 * Works scroll views, a slider and a drop-down through simulated pointer, wheel and keys. The
 * scrolling fixture puts a vertical list inside a horizontal pager, so that a drag has two
 * possible takers. A scroll position runs from 1 at the top to 0 at the bottom, and steps between
 * the inputs let layout and movement settle.
 */
#include "engine/graphics/canvas.h"
#include "engine/input_scene.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A list, 400 square, of 14 rows that are 100 high; it is the first of a pager's two pages.
class Scrolling : public InputScene {
 protected:
  Scrolling() {
    pager.horizontal = true;
    pager.vertical = false;
    // Fits the content to its rows: 14 of 100 make 1400, which leaves 1000 to scroll in a view of
    // 400.
    list.content->Add<ColumnLayout>().fitLength = true;
    for (int i = 0; i < 14; ++i) AddButton(*list.content, std::to_string(i), at::Top(0, 100));
    // The layout needs a frame before positions can be relied on.
    Step();
  }

  // The content is a child of the masked view, so what sticks out is cut off. The view has nothing
  // to scroll until content is set.
  static ScrollView& AddView(Object& parent, const Placement& place, const Placement& contentPlace) {
    Object& object = parent.AddChild("View", place);
    object.Add<Mask>();
    auto& view = object.Add<ScrollView>();
    view.content = object.AddChild("Content", contentPlace);
    return view;
  }

  ScrollView& pager = AddView(screen, at::Size(400, 400), at::MiddleLeft(0, 800, 400));
  // Lies in the pager's content, so it has to be declared after pager.
  ScrollView& list = AddView(*pager.content, at::MiddleLeft(0, 400, 400), at::Top(0, 0));
};

TEST_F(Scrolling, ADragMovesAndCoastsWithoutClicking) {
  Pull({0, -150}, {0, -50});
  // 100 of the 1000 that can be scrolled: 1 - 0.1 = 0.9.
  EXPECT_NEAR(list.VerticalPosition(), 0.9f, 0.001);
  Release();
  // Five seconds let the speed run down to exactly zero. Ending below 0.8 shows that the list went
  // on after the release.
  Step(300);
  EXPECT_LT(list.VerticalPosition(), 0.8f);
  EXPECT_EQ(list.velocity, Vec2{});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Scrolling, ACrossDragGoesToTheAncestor) {
  Pull({100, 0}, {-100, 30});
  // 200 of the 400 that the pager can scroll. The 30 upwards must not move the list, as the whole
  // drag has gone to the pager.
  EXPECT_NEAR(pager.HorizontalPosition(), 0.5f, 0.001);
  EXPECT_EQ(list.VerticalPosition(), 1);
  // The pointer is still down here, so the drag has to end without a release.
  gate.SetActive(false);
  Step();
  EXPECT_FALSE(pager.IsDragging());
  Release();
}

TEST_F(Scrolling, EndsAreElasticOrClampedAndShrunkContentReturnsAtOnce) {
  for (const bool elastic : {true, false}) {
    list.elastic = elastic;
    Pull({0, 100}, {0, -100});
    // Pulling down at the top goes past the end, above 1, if elastic; otherwise the list stops at
    // 1.
    EXPECT_EQ(list.VerticalPosition() > 1, elastic);
    Release();
    Step(60);
    EXPECT_NEAR(list.content->position.y, 0, 0.01);
  }
  list.SetVerticalPosition(0);
  while (list.content->ChildCount() > 2) Destroy(list.content->Child(0));
  // Two rows of 100 fit into the view of 400, so there is nothing left to scroll. Two frames are
  // too few for a slow return from the bottom.
  Step(2);
  EXPECT_NEAR(list.content->position.y, 0, 0.01);
}

TEST_F(Scrolling, WheelAndBarMoveEachOther) {
  auto& bar = screen.AddChild("Bar", at::Centre(300, 0, 20, 400)).Add<ScrollBar>();
  list.verticalBar = bar;
  input::report::PointerMove({});
  input::report::Wheel(-100);
  Step();
  // The wheel turns far past the end, so list and bar both stop at the bottom.
  EXPECT_EQ(bar.Value(), 0);
  // Takes the handle near the lower end of the bar, which spans -200 to 200, and pulls it beyond
  // the upper end.
  Pull({300, -190}, {300, 300});
  Release();
  EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(Scrolling, KeysWalkTheWholeListBeforeLeavingIt) {
  AddButton(screen, "Below", at::Centre(0, -250, 400, 80));
  // The first press focuses row 0, so 14 presses reach row 13. The button below must not catch the
  // focus sooner, although most rows start out of view.
  for (int i = 0; i < 14; ++i) Key("down");
  EXPECT_EQ(Focused(), "13");
  EXPECT_EQ(list.VerticalPosition(), 0);
  Key("down");
  EXPECT_EQ(Focused(), "Below");
}

using Choosing = InputScene;

TEST_F(Choosing, ASliderFollowsPointerAndKeysWithinItsBounds) {
  auto& slider = screen.AddChild("Slider", at::Size(400, 80)).Add<Slider>();
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> told;
  slider.onChanged.Connect([&](float value) { told.push_back(value); });
  Press({-75, 0});
  MoveTo({350, 200});
  Release();
  for (const auto key : {"right", "left", "up"}) Key(key);
  // The slider spans -200 to 200, so -75 is 125 / 400 of 10, or 3.125, rounded to 3. Beyond the
  // right end it stops at 10. "right" changes nothing there and is not told, "left" gives 9, and
  // "up" leaves the value alone.
  EXPECT_THAT(told, ElementsAre(3, 10, 9));
}

TEST_F(Choosing, ADropDownOfThousandsKeepsFewRowsAndStaysInTheFrame) {
  auto& choice = screen.AddChild("Choice", at::BottomCentre(0, 300, 80)).Add<DropDown>();
  for (int i = 0; i < 5000; ++i) choice.options.push_back("No. " + std::to_string(i));
  std::vector<int> told;
  choice.onChanged.Connect([&](int index) { told.push_back(index); });
  choice.SetIndex(4000);
  AddButton(screen, "Other", at::Size(700, 900));

  Tap(choice.Owner());
  // Rows exist only for the options near the chosen one, not for all 5000.
  EXPECT_LT(choice.Owner().Descendants().size(), 40);
  Tap(*screen.FindDeep("Option4002"));
  // Opens the list again by key, at option 4002; 20 steps up give 3982. Moving the focus tells
  // nothing until the second return. SetIndex was told too, hence the 4000.
  Key("return");
  for (int i = 0; i < 20; ++i) Key("up");
  Key("return");
  EXPECT_THAT(told, ElementsAre(4000, 4002, 3982));

  Tap(choice.Owner());
  // The point lies on the button "Other", yet the tap only closes the list and does not click
  // through.
  Tap(Vec2{300, 300});
  EXPECT_EQ(choice.Owner().Find("List"), nullptr);
  EXPECT_THAT(clicks, IsEmpty());
}

}  // namespace
}  // namespace orchard
