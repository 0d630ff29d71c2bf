#include "engine/graphics/display.h"
#include "engine/graphics/image.h"
#include "support/scene_test.h"
#include "ui/fitting/display_fitting.h"
#include "ui/fitting/element_fitting.h"

namespace orchard {
namespace {

using Fitting = SceneTest;

TEST_F(Fitting, TheAspectRatioChoosesOneLayout) {
  const std::pair<Vec2, int> cases[] = {{{1024, 768}, 0}, {{1400, 1000}, 0}, {{960, 640}, 1},
                                        {{640, 960}, 1},  {{1280, 800}, 2},  {{1080, 1920}, 2}};
  for (const auto& [pixels, shown] : cases) {
    display::SetWindowSize(pixels);
    Object& page = screen.AddChild("Page");
    {
      const BuildScope scope;
      auto& chooser = page.Add<ChangeUICheckDisplay>();
      for (auto* variant : {&chooser.UI43, &chooser.UI32, &chooser.UI169}) *variant = page.AddChild("Variant");
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.Child(i).IsActive(), i == shown) << pixels.x;
  }
}

TEST_F(Fitting, CanvasesFollowTheDisplay) {
  Object& canvas = screen.AddChild("Canvas");
  Object& follower = screen.AddChild("Follower", at::Size(1, 1));
  {
    const BuildScope scope;
    canvas.Add<Canvas>();
    canvas.Add<CanvasResolution>();
    canvas.Add<AutoScreenMatch>().targetObjects = {follower};
    follower.Add<AutoDisplaySetRectTransformWH>().Canvas = canvas;
  }
  display::SetWindowSize({450, 1000});
  game.Wait();
  EXPECT_EQ(follower.ActualSize(), (Vec2{450, 1000}));
  EXPECT_FLOAT_EQ(follower.scale.y, 1.25f);
}

TEST_F(Fitting, ElementsKeepTheirEdgeOnTheAnchor) {
  struct Case {
    Vec2 anchorMin, anchorMax;
    int configured;
    Vec2 position;
  };
  for (const Case& c : {Case{{0, 1}, {0, 1}, 4, {60, -25}},
                        {{1, 0}, {1, 0}, 4, {-40, 25}},
                        {{0.5f, 1}, {0.5f, 1}, 0, {10, -25}},
                        {{0.2f, 0}, {0.2f, 0}, 3, {60, 0}},
                        {{0.2f, 0}, {0.2f, 0}, 12, {10, 0}}}) {
    Object& element =
        screen.AddChild("Element", {.anchorMin = c.anchorMin, .anchorMax = c.anchorMax, .size = {101, 51}});
    {
      const BuildScope scope;
      auto& adjust = element.Add<CommonRectTransformAdjust>();
      adjust.addX = 10;
      adjust.type = static_cast<AnchorType>(c.configured);
    }
    EXPECT_EQ(element.position, c.position);
  }
  Object& first = screen.Child(0);
  first.Place(at::Size(200, 100));
  game.Wait();
  EXPECT_EQ(first.position, (Vec2{110, -50}));
}

TEST_F(Fitting, NativeSizeSparesStretchedImagesAndControlParts) {
  const auto add = [](Object& parent, const Placement& placement, std::string sprite) -> Object& {
    Object& object = parent.AddChild("Image", placement);
    object.Add<Image>().sprite = MakeSprite(std::move(sprite), {8, 6});
    return object;
  };
  Object& own = add(screen, at::Size(50, 50), "pear");
  Object& stretched = add(own, at::Fill(), "pear");
  const Object& nested = add(stretched, at::Size(50, 50), "pear");
  const Object& knob = add(own, at::Size(50, 50), "Knob");
  own.Add<GetAllChildrenImageSetNativeSize>().InitFunc();
  EXPECT_EQ(nested.ActualSize(), (Vec2{8, 6}));
  for (const Object* spared : {&std::as_const(own), &std::as_const(stretched), &knob})
    EXPECT_EQ(spared->ActualSize().x, 50);
}

TEST_F(Fitting, AParallelogramMovesOneEdge) {
  auto& graphic = screen.AddChild("Band", at::Size(200, 100)).Add<Graphic>();
  const Mesh upright = graphic.CurrentMesh();
  auto& slant = graphic.Owner().Add<ChangeUIToParallelogram>();
  for (const bool isLeft : {false, true}) {
    slant.isLeft = isLeft;
    const Mesh mesh = graphic.CurrentMesh();
    for (int i = 0; i < 6; ++i) {
      const bool top = i >= 1 && i <= 3;
      EXPECT_NEAR(mesh[i].position.x - upright[i].position.x, top != isLeft ? 57.735 : 0, 0.001);
    }
  }
}

TEST_F(Fitting, ATextBoxGrowsWithItsText) {
  auto& text = screen.AddChild("Note", at::Size(100, 0)).Add<Text>();
  auto& adjust = text.Owner().Add<TextAdjustSizeScript>();
  text.text = "あいうえおかき";
  game.Wait();
  EXPECT_EQ(text.Owner().size, (Vec2{100, 3 * text.LineHeight()}));
  adjust.AdjustSize();
  EXPECT_EQ(text.Owner().size, (Vec2{7 * text.fontSize, text.LineHeight()}));
}

TEST_F(Fitting, NotchOffsetsWaitToBeCalled) {
  Object& bar = screen.AddChild("Bar", at::TopLeft(5, 0, 10, 10));
  auto& notch = bar.Add<IPhoneXPositionScript>();
  notch.RT = bar;
  notch.posY = -44;
  game.Wait();
  notch.AnchoredPositionFunc();
  EXPECT_EQ(bar.position, (Vec2{5, -44}));
  notch.changeType = IPhoneXPositionScript::ChangeType::SetPos;
  notch.PositionFunc();
  EXPECT_EQ(bar.WorldPosition(), (Vec2{0, -44}));
}

}  // namespace
}  // namespace orchard
