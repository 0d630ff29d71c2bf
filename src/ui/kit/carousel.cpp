#include "ui/kit/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"
#include "ui/kit/containers.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

constexpr float kDotsHeight = 40;
constexpr float kDotSide = 14;
// More pages than this are counted in figures.
constexpr int kMostDots = 16;
// Above and below the entries, for their shadows.
constexpr float kShadowRoom = 12;

// Makes each entry one page's share of the viewport wide.
class PageRow : public RowLayout {
 public:
  explicit PageRow(int visible) : visible_(static_cast<float>(std::max(visible, 1))) {}

  void Measure(int axis) override {
    const float width = Owner().Parent()->ActualSize().x / visible_ - spacing;
    for (const auto& entry : Owner().ChildList()) entry->size.x = width;
    RowLayout::Measure(axis);
  }

 private:
  float visible_;
};

// Keeps the last page in line with the number of entries, unless the screen has just set it.
class PageCounter : public Component {
 public:
  explicit PageCounter(MyScroll& pages) : pages_(pages) {}

 private:
  void OnCreate() override { lastMax_ = pages_->GetMax(); }
  void OnLateUpdate() override {
    const auto entries = static_cast<int>(std::ranges::count_if(pages_->Content->ChildList(), &Object::IsActiveSelf));
    if (std::exchange(entries_, entries) != entries) {
      if (pages_->GetMax() == lastMax_) pages_->SetMax(entries - static_cast<int>(pages_->diff));
      pages_->SetNum(std::min(pages_->GetNum(), pages_->GetMax()));
    }
    lastMax_ = pages_->GetMax();
  }

  Handle<MyScroll> pages_;
  int entries_ = -1;
  int lastMax_ = 0;
};

// The view snaps at once when the finger lifts; its viewport then makes up the jump and eases back.
class SnapGlide : public Component {
 public:
  explicit SnapGlide(ScrollView& view) : view_(view) {}

 private:
  void OnLateUpdate() override {
    constexpr float kKeptPerFrame = 0.72f;
    float& lag = Owner().position.x;
    const float x = view_->content->position.x;
    if (wasDragging_ && !view_->IsDragging()) lag += lastX_ - x;
    lag = std::abs(lag) < 1 ? 0 : lag * kKeptPerFrame;
    wasDragging_ = view_->IsDragging();
    lastX_ = x;
  }

  Handle<ScrollView> view_;
  float lastX_ = 0;
  bool wasDragging_ = false;
};

class PageDots : public Component {
 public:
  PageDots(MyScroll& pages, Text& figures) : pages_(pages), figures_(figures) {}

 private:
  void OnLateUpdate() override {
    const int count = pages_->GetMax() + 1;
    const bool inFigures = count > kMostDots;
    figures_->text = inFigures ? std::to_string(pages_->GetNum() + 1) + " / " + std::to_string(count) : "";
    const int dots = count > 1 && !inFigures ? count : 0;
    if (dots != Owner().ChildCount()) Rebuild(dots);
  }

  void Rebuild(int dots) {
    Owner().DestroyChildren();
    pages_->buttons.clear();
    for (int page = 0; page < dots; ++page) {
      Image& dot = Shape(Owner(), "Dot", at::Size(kDotSide, kDotSide), kWhite, {.radius = kRound});
      auto& indicator = dot.Owner().Add<Button>();
      indicator.targetGraphic = dot;
      indicator.navigation = Control::Navigation::kNone;
      indicator.colors = {kBlossom, kBlossom, kBlossom, kInk.WithAlpha(0.35f)};
      dot.tint = indicator.colors.disabled;
      pages_->buttons.emplace_back(indicator);
    }
    pages_->ButtonInit();
  }

  Handle<MyScroll> pages_;
  Handle<Text> figures_;
};

ScrollView& AddView(Object& root, Object& window, const CarouselOptions& options) {
  Object& viewport = window.AddChild("Viewport");
  Object& content = viewport.AddChild("Content", {{0, 0}, {0, 1}, {0, 0.5f}});
  auto& row = content.Add<PageRow>(options.visible);
  const float shadowRoom = options.spacing > 0 ? kShadowRoom : 0;
  row.spacing = options.spacing;
  row.padding = {options.spacing / 2, shadowRoom, options.spacing / 2, shadowRoom};
  row.stretchAcross = row.fitLength = true;

  auto& view = root.Add<ScrollView>();
  view.content = content;
  view.horizontal = true;
  view.vertical = view.inertia = view.followFocus = false;
  viewport.Add<SnapGlide>(view);
  return view;
}

void AddArrows(MyScroll& pages, float lift) {
  const ButtonOptions options{.sound = Sound::kSelect};
  Object& root = pages.Owner();
  pages.leftButton = IconButton(
      root, "Previous", "chevron_left", [&pages] { pages.DecNum(); }, at::Point({0, 0.5f}, {0, lift}, {kTouch, kTouch}),
      options);
  pages.rightButton = IconButton(
      root, "Next", "chevron_right", [&pages] { pages.AddNum(); }, at::Point({1, 0.5f}, {0, lift}, {kTouch, kTouch}),
      options);
}

}  // namespace

MyScroll& Carousel(Object& parent, std::string name, const Placement& place, const CarouselOptions& options) {
  const BuildScope building;
  Object& root = parent.AddChild(std::move(name), place);
  const float below = options.dots ? kDotsHeight : 0;
  Object& window = root.AddChild("Window", at::Fill(0, 0, 0, below));
  window.Add<Mask>();
  const ScrollView& view = AddView(root, window, options);

  auto& pages = root.Add<MyScroll>();
  pages.Content = view.content;
  pages.diff = static_cast<float>(options.visible);
  pages.Loop = options.loop;
  root.Add<PageCounter>(pages);
  if (options.arrows) AddArrows(pages, below / 2);
  if (options.dots) {
    Text& figures = Label(root, "PageNumber", "", at::Bottom(0, kDotsHeight), kNote.Centred());
    Row(root, "Dots", at::Bottom(0, kDotsHeight), 12).Add<PageDots>(pages, figures);
  }
  return pages;
}

}  // namespace orchard::kit
