/*
 * Builds the grounds of screens and pop-ups and returns the objects that the caller fills. Page
 * and TitledPage lay a Backdrop and then a room inset by the bars. PopUp takes the tree from
 * PopUpFrame and adds a Canvas and an Entrance, which works on that canvas and on the frame's
 * GroupAlpha. Pop-ups share one static list, from which each takes its place in the order.
 */
#include "ui/kit/page.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/layout.h"
#include "ui/kit/containers.h"
#include "ui/kit/surfaces.h"

namespace orchard::kit {
namespace {

constexpr float kTitleBarHeight = 120;
constexpr float kPopUpTitleHeight = 120;
constexpr int kEntranceFrames = 8;

// Lets a pop-up rise into place, on top of those that are open.
class Entrance : public Component {
 public:
  explicit Entrance(Object& panel) : panel_(panel) {}

 private:
  // Canvases of the enabled pop-ups, in the order in which they were shown.
  static inline std::vector<Handle<Canvas>> open;

  void OnEnable() override {
    Canvas& canvas = *Owner().Get<Canvas>();
    // One above the last shown: with 200 and 201 open the next gets 202, and still does if 200 has
    // closed meanwhile. The cap of 499 keeps pop-ups below the dialogs.
    canvas.sortOrder = open.empty() ? kPopUpOrder : std::min(*open.back()->sortOrder + 1, kDialogOrder - 1);
    open.emplace_back(canvas);
    Start(Rise());
  }
  void OnDisable() override { std::erase(open, Handle<Canvas>(Owner().Get<Canvas>())); }

  Routine<> Rise() {
    for (int frame = 1; frame <= kEntranceFrames; ++frame) {
      // Fast at first, then slowing: the share is 15/64 at frame 1, 0.75 at frame 4 and exactly 1
      // at frame 8, which ends at full alpha and scale.
      const float left = 1 - static_cast<float>(frame) / kEntranceFrames;
      const float share = 1 - left * left;
      Owner().Get<GroupAlpha>()->alpha = share;
      panel_->scale = Vec2{1, 1} * Lerp(0.94f, 1, share);
      co_await NextFrame();
    }
  }

  Handle<Object> panel_;
};

}  // namespace

Image& Backdrop(Object& screen, std::string_view picture, float veil) {
  Image& backdrop = Picture(screen, "Backdrop", picture, at::Fill(), Image::Fit::kCover);
  backdrop.blocksPointer = true;
  if (veil > 0) backdrop.Owner().AddChild("Veil").Add<Image>().color = kPaper.WithAlpha(veil);
  return backdrop;
}

Object& Page(Object& screen, std::string_view picture, float veil) {
  Backdrop(screen, picture, veil);
  return screen.AddChild("Page", at::Fill(0, kHeaderHeight, 0, kFooterHeight));
}

Object& TitledPage(Object& screen, const Words& title, Action back, std::string_view picture, float veil) {
  Backdrop(screen, picture, veil);
  Object& page = screen.AddChild("Page", at::Fill(0, kTitleBarHeight, 0, 0));
  Object& bar = screen.AddChild("TitleBar", at::Top(0, kTitleBarHeight));
  Shape(bar, "Paper", at::Fill(-kGap, -kGap, -kGap, 8), kPaper, {.radius = 0, .shadow = true}).blocksPointer = true;
  bar.AddChild("Rule", at::Bottom(8, 2)).Add<Image>().color = kGold;
  // The back button ends at 16 + 88 = 104, so 112 clears it; the same inset on the right keeps the
  // title centred.
  Label(bar, "Title", title, at::Fill(112, 8, 112, 16), kTitle);
  if (back) {
    IconButton(bar, "Back", "arrow_back", std::move(back), at::TopLeft(kGap, 12, kTouch, kTouch),
               {.sound = Sound::kCancel});
  }
  return page;
}

PopUpParts PopUpFrame(Object& parent, std::string name, const Words& title, const PopUpOptions& options) {
  Object& root = parent.AddChild(std::move(name));
  // Set before the components are added, so a pop-up built hidden is already inactive when they
  // arrive.
  root.SetActive(!options.hidden);
  root.Add<IgnoreLayout>();
  root.Add<GroupAlpha>();
  root.Add<FocusTrap>();
  // Sized as the frame rather than as the parent, which may be any part of a screen.
  Object& frame = root.AddChild("Dim", at::Size(WorldRoot().size.x, WorldRoot().size.y));
  frame.SetWorldPosition({});
  Image& dim = frame.AddChild("Shade", at::Fill(-WorldRoot().size.y)).Add<Image>();
  dim.color = kDim;
  dim.blocksPointer = true;

  Object& panel = Card(frame, "Panel", at::Size(options.size.x, options.size.y));
  Border(panel, kGold.WithAlpha(0.55f), 10, 12, 1.5f);
  const float titleMargin = options.onClose ? 96 : kMargin;
  Text& heading = Label(panel, "Title", title, at::Top(24, 68, titleMargin), kTitle);
  Ornament(heading.Owner(), at::BottomCentre(-20, 240, 16));
  // With buttons this is 88 + 32 + 16 = 136, which leaves a body of 880 - 120 - 136 = 624 at the
  // default size.
  const float footerRoom = options.footer ? kTouch + kMargin + kGap : 20;
  Object& body = panel.AddChild("Body", at::Fill(0, kPopUpTitleHeight, 0, footerRoom));
  // Made even when `options.footer` is false, because PopUpParts holds a reference to it; the
  // option changes only the body's height.
  Object& footer = Row(panel, "Buttons", at::Bottom(kMargin, kTouch, 40));
  footer.Get<RowLayout>()->shareLength = true;
  // The button just runs this action, so closing the pop-up is the action's own task.
  if (options.onClose) {
    IconButton(panel, "Close", "close", options.onClose, at::TopRight(12, 12, kTouch, kTouch),
               {.sound = Sound::kCancel});
  }
  return {root, panel, heading, body, footer};
}

PopUpParts PopUp(Object& parent, std::string name, const Words& title, const PopUpOptions& options) {
  const BuildScope building;
  const PopUpParts parts = PopUpFrame(parent, std::move(name), title, options);
  // The canvas has to be there before Entrance, whose OnEnable sets its order.
  parts.root.Add<Canvas>().sortOrder = kPopUpOrder;
  parts.root.Add<Entrance>(parts.panel);
  return parts;
}

}  // namespace orchard::kit
