#include "ui/kit/containers.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

class EmptyState : public Component {
 public:
  EmptyState(Object& content, Object& notice) : content_(content), notice_(notice) {}

 private:
  void OnLateUpdate() override {
    notice_->SetActive(
        std::ranges::none_of(content_->ChildList(), [](const auto& entry) { return entry->IsActiveSelf(); }));
  }

  Handle<Object> content_;
  Handle<Object> notice_;
};

void AddEmptyState(Object& list, Object& content, const Caption& words) {
  Object& notice = list.AddChild("Empty", at::Size(440, 176));
  Icon(notice, "Icon", "local_florist", at::TopCentre(0, 72, 72), kBlossom.WithAlpha(0.4f));
  Label(notice, "Label", words, at::Bottom(0, 88), kNote.Centred().Top());
  notice.SetActive(false);
  list.Add<EmptyState>(content, notice);
}

GridLayout& ArrangeAsGrid(Object& object, Vec2 cell, float spacing) {
  auto& layout = object.Add<GridLayout>();
  layout.cellSize = cell;
  layout.spacing = {spacing, spacing};
  return layout;
}

ColumnLayout& ArrangeAsColumn(Object& object, float spacing) {
  auto& layout = object.Add<ColumnLayout>();
  layout.spacing = spacing;
  layout.stretchAcross = true;
  return layout;
}

}  // namespace

Object& Row(Object& parent, std::string name, const Placement& place, float spacing) {
  auto& layout = parent.AddChild(std::move(name), place).Add<RowLayout>();
  layout.spacing = spacing;
  layout.along = Align::kCentre;
  return layout.Owner();
}

Object& Column(Object& parent, std::string name, const Placement& place, float spacing) {
  return ArrangeAsColumn(parent.AddChild(std::move(name), place), spacing).Owner();
}

Object& Grid(Object& parent, std::string name, const Placement& place, Vec2 cell, float spacing) {
  return ArrangeAsGrid(parent.AddChild(std::move(name), place), cell, spacing).Owner();
}

ScrollView& List(Object& parent, std::string name, const Placement& place, const ListOptions& options) {
  const BuildScope building;
  Object& list = parent.AddChild(std::move(name), place);
  Object& viewport = list.AddChild("Viewport");
  viewport.Add<Mask>();
  Object& content = viewport.AddChild("Content", at::Top(0, 0));
  if (options.cell) {
    GridLayout& grid = ArrangeAsGrid(content, *options.cell, options.spacing);
    grid.padding = options.padding;
    grid.fitHeight = true;
  } else {
    ColumnLayout& column = ArrangeAsColumn(content, options.spacing);
    column.padding = options.padding;
    column.fitLength = true;
  }
  auto& view = list.Add<ScrollView>();
  view.content = content;
  view.verticalBar = VerticalBar(list, "Scrollbar", {{1, 0}, {1, 1}, {1, 0.5f}, {-2, 0}, {18, -2 * kGap}});
  if (options.empty) AddEmptyState(list, content, *options.empty);
  return view;
}

Text& ScrollText(Object& parent, std::string name, const Words& words, const Placement& place, const Style& style) {
  ScrollView& view = List(parent, name + "View", place, {.empty = std::nullopt});
  return Paragraph(*view.content, std::move(name), words, style);
}

ScrollBar& VerticalBar(Object& parent, std::string name, const Placement& place) {
  const BuildScope building;
  auto& bar = parent.AddChild(std::move(name), place).Add<ScrollBar>();
  Object& track = bar.Owner().AddChild("Track", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {6, 0}});
  Paint(track, kInk.WithAlpha(0.08f), {.radius = 3});
  Image& handle = Shape(track, "Handle", at::Fill(), kGold, {.radius = 3});
  bar.handle = handle.Owner();
  bar.targetGraphic = handle;
  bar.navigation = Control::Navigation::kNone;
  return bar;
}

CellParts Cell(Object& content, std::string name, const CellOptions& options) {
  Object& root = Card(content, std::move(name), at::Top(0, options.height));
  if (options.action) MakeButton(root, options.action);
  const float left = options.pictureWidth > 0 ? options.pictureWidth + 2 * kGap : 24;
  const float right = options.sideWidth + 24;
  Image& picture = Thumbnail(root, "Picture", at::MiddleLeft(kGap, options.pictureWidth, options.height - 2 * kGap));
  picture.Owner().Parent()->SetActive(options.pictureWidth > 0);
  return {root, picture, Label(root, "Title", "", at::Top(kGap, 48, left, right), kStrong),
          Label(root, "Detail", "", at::Fill(left, kGap + 48, right, 8), kNote.Top()),
          root.AddChild("Side", at::MiddleRight(kGap, options.sideWidth, options.height - 2 * kGap))};
}

}  // namespace orchard::kit
