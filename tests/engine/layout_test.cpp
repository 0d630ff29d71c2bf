/*
 * Checks the layout components by the rectangles they produce, with sums that can be done by hand.
 * Children are placed by a full frame or by a direct call to LayOut, and their world rectangles
 * are then compared. A box without a parent offset is centred on zero, so 300 by 100 spans -150 to
 * 150 and -50 to 50.
 */
#include "engine/toolkit/layout.h"

#include "engine/input_scene.h"

namespace orchard {
namespace {

using Layouts = InputScene;

TEST_F(Layouts, NestedColumnsSettleAroundWrappedTextInOneFrame) {
  Object& outer = screen.AddChild("Outer", at::Point({0.5f, 0.5f}, {}, {220, 0}));
  Object& inner = outer.AddChild("Inner");
  auto& text = inner.AddChild("Text").Add<Text>();
  text.text = "A letter comes to the house when the apple trees flower.";
  text.Owner().Add<SizeFitter>();
  outer.AddChild("Hidden", at::Size(10, 500)).SetActive(false);
  outer.AddChild("Background", at::Size(10, 500)).Add<IgnoreLayout>();
  Object& last = outer.AddChild("Last", at::Size(10, 40));
  for (Object* object : {&inner, &outer}) {
    auto& column = object->Add<ColumnLayout>();
    column.fitLength = column.stretchAcross = true;
    column.spacing = 6;
    column.padding = Insets::All(5);
  }
  Step();
  // 220 less a padding of 5 on both sides of both columns.
  EXPECT_EQ(text.Owner().ActualSize().x, 200);
  EXPECT_GT(text.PreferredHeight(), 2 * text.LineHeight());
  // Four paddings make 20, then one gap and the last child. The hidden child and the ignored one
  // add neither height nor gap.
  EXPECT_NEAR(outer.ActualSize().y, text.PreferredHeight() + 20 + 6 + 40, 0.01);
  EXPECT_NEAR(last.WorldRect().min.y, outer.WorldRect().min.y + 5, 0.01);
}

TEST_F(Layouts, RowsAlignOrShareAndGridsCentreTheirColumns) {
  Object& box = screen.AddChild("Box", at::Size(300, 100));
  for (int i = 0; i < 3; ++i) box.AddChild("Item", at::Size(50, 20));
  auto& row = box.Add<RowLayout>();
  row.spacing = 15;
  row.along = row.across = Align::kEnd;
  LayOut(box);
  // Items and gaps take 180, so the row starts at -30 and the second item at -30 + 50 + 15 = 35.
  EXPECT_EQ(box.Child(1).WorldRect(), (Rect{{35, -50}, {85, -30}}));
  row.shareLength = true;
  LayOut(box);
  // Shared out, each item gets (300 - 2 * 15) / 3 = 90.
  EXPECT_EQ(box.Child(0).WorldRect(), (Rect{{-150, -50}, {-60, -30}}));

  // The row goes first so that only the grid places the children.
  DestroyComponent(row);
  auto& grid = box.Add<GridLayout>();
  grid.cellSize = {120, 80};
  grid.spacing = {20, 40};
  grid.fitHeight = true;
  Step();
  // Two columns fit, 260 wide, so they start at -130. Two rows need 200, so the box grows to span
  // -100 to 100 and the third item fills the lower row.
  EXPECT_EQ(box.Child(2).WorldRect(), (Rect{{-130, -100}, {-10, -20}}));
}

}  // namespace
}  // namespace orchard
