/*
 * Checks what is drawn by building small scenes and reading back pixels, recorded draw lists or
 * window sizes. World positions have their origin in the middle of a 720 × 1280 frame with y
 * upwards, while bitmap rows run downwards. A camera films a canvas outside the frame into a
 * texture, which a view elsewhere can show, so a change may pass through several textures before
 * it reaches the window. The display keeps what it last presented and redraws only what changed,
 * so the order of changes, captures and presents matters. The window tests open and close the
 * display themselves.
 */
#include <SDL2/SDL_video.h>

#include <chrono>
#include <random>
#include <thread>

#include "drive/real_window.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/mipmaps.h"
#include "engine/graphics/recorder.h"
#include "engine/graphics/window_placement.h"
#include "engine/picture_scene.h"
#include "engine/scene/screens.h"

namespace orchard {
namespace {

SpritePtr RedOverBlue() {
  return MakeSprite("flag", PaintBitmap(40, 40, [](int, int y) { return y < 20 ? kRed : kBlue; }));
}

class Drawing : public PictureScene {
 protected:
  // Films a new canvas that lies outside the frame.
  Camera& AddCamera(Vec2 size) {
    // The canvas belongs to the camera's own object, and at x 5000 it is far from the frame's edge
    // at 360. Its content can be seen only through the target texture.
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.canvas = camera.Owner().AddChild("Canvas", at::Centre(5000, 0, size.x, size.y));
    camera.SetTarget(std::make_shared<Texture>(size));
    return camera;
  }

  static RawImage& Show(Object& parent, const Placement& placement, TexturePtr texture) {
    auto& image = parent.AddChild("View", placement).Add<RawImage>();
    image.texture = std::move(texture);
    return image;
  }
};

TEST(Bitmaps, SurviveEncodingAndRejectOtherBytes) {
  const Bitmap bitmap = PaintBitmap(3, 2, [](int x, int y) { return Color{x / 2.0f, y * 1.0f, 0, 0.5f}; });
  const std::string png = EncodePng(bitmap);
  EXPECT_EQ(DecodeBitmap(png).value().rgba, bitmap.rgba);
  EXPECT_FALSE(DecodeBitmap(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(DecodeSprite("letter", "Dear Ren"));
}

TEST_F(Drawing, OrderAlphaAndMasksFollowTheTree) {
  AddBox(root, at::Fill(), kWhite);
  Object& window = root.AddChild("Window", at::Size(200, 200));
  window.Add<Mask>();
  window.Add<GroupAlpha>().alpha = 0.5f;
  AddBox(window, at::Size(400, 100), kRed);
  // Its own canvas frees this box from its parent's mask and place in the order, but not from the
  // group's alpha. It lies outside the 200 × 200 window and still covers the green box added
  // later, at half strength: (0, 0.5, 0).
  AddBox(window, at::Centre(0, 300, 50, 50), kBlack).Owner().Add<Canvas>().sortOrder = 1;
  AddBox(root, at::Centre(0, 300, 100, 100), kGreen);

  EXPECT_THAT(ColorAt({90, 0}), LooksLike(Color{1, 0.5f, 0.5f}));
  EXPECT_THAT(ColorAt({110, 0}), LooksLike(kWhite));
  EXPECT_THAT(ColorAt({0, 300}), LooksLike(Color{0, 0.5f, 0}));
}

TEST_F(Drawing, ImagesFitAndFillTheirRectangle) {
  struct Case {
    Image::Fit fit;
    float fill;
    float radius;
    Vec2 point;
    Color expected;
  };
  using enum Image::Fit;
  // One image serves all cases, so changing its fields must be enough to change the picture.
  Image& image = AddBox(root, at::Size(400, 200), kWhite);
  image.sprite = RedOverBlue();
  // The upper 22 rows keep their height when sliced, so red reaches only from y 100 down to 80 and
  // y 60 is blue. A plain stretch would be red down to 0.
  image.sprite->border = {0, 22, 0, 8};
  // Contain shrinks the square picture to 200 × 200, so x 110 is outside it. A fill of 0.25 keeps
  // the left 100 units, from -200 to -100. With radius 60 the corner's centre is (140, 40), and
  // (192, 92) lies about 74 from it, outside the curve, while (192, 20) is below the curve on the
  // straight edge.
  for (const Case& c : {Case{kStretch, 1, 0, {190, 20}, kRed},
                        {kStretch, 1, 0, {190, -20}, kBlue},
                        {kContain, 1, 0, {110, 20}, kBlack},
                        {kCover, 1, 0, {190, 90}, kRed},
                        {kCover, 1, 0, {190, 110}, kBlack},
                        {kSliced, 1, 0, {0, 90}, kRed},
                        {kSliced, 1, 0, {0, 60}, kBlue},
                        {kStretch, 0.25f, 0, {-110, 20}, kRed},
                        {kStretch, 0.25f, 0, {-90, 20}, kBlack},
                        {kStretch, 1, 60, {192, 92}, kBlack},
                        {kStretch, 1, 60, {192, 20}, kRed}}) {
    image.fit = c.fit;
    image.fillAmount = c.fill;
    image.cornerRadius = c.radius;
    EXPECT_THAT(ColorAt(c.point), LooksLike(c.expected)) << c.point.x << ", " << c.point.y;
  }
}

TEST_F(Drawing, ShrunkenPicturesAverageTheirPixelsWithoutColourFromClearOnes) {
  // One column in four is red and the rest are clear green, so the average over black is a quarter
  // red. Green would show if clear pixels lent their colour.
  const auto stripes = [](int x, int) { return x % 4 == 0 ? kRed : kGreen.WithAlpha(0); };
  AddBox(root, at::Size(30, 30), kWhite).sprite = MakeSprite("stripes", PaintBitmap(256, 256, stripes));
  for (const float x : {0, 1, 2}) EXPECT_THAT(ColorAt({x, 0}), LooksLike(Color{0.25f, 0, 0}));
}

TEST(Mipmaps, EachLevelAveragesTheTwoByTwoItCovers) {
  struct Case {
    Bitmap source;
    Bitmap half;
  };
  const auto grey = [](std::initializer_list<uint8_t> values, int width) {
    Bitmap bitmap{width, static_cast<int>(values.size()) / width};
    // The value goes into alpha as well, so all four channels are averaged.
    for (const uint8_t value : values) bitmap.rgba.insert(bitmap.rgba.end(), {value, value, value, value});
    return bitmap;
  };
  // An odd last row or column is dropped: the 3 × 3 picture gives (0 + 100 + 0 + 0) / 4 = 25 and
  // the 200 is not counted. A side of one pixel stays one, so a single column halves only its
  // height.
  for (const auto& [source, half] :
       {Case{grey({0, 4, 8, 12}, 2), grey({6}, 1)}, Case{grey({0, 100, 200, 0, 0, 0, 0, 0, 0}, 3), grey({25}, 1)},
        Case{grey({10, 30, 50, 70}, 1), grey({20, 60}, 1)}, Case{grey({10, 30, 51, 71}, 4), grey({20, 61}, 2)},
        Case{grey({7}, 1), grey({7}, 1)}}) {
    const Bitmap made = render::HalfSize(source);
    EXPECT_EQ(made.width, half.width);
    EXPECT_EQ(made.height, half.height);
    EXPECT_EQ(made.rgba, half.rgba);
  }
}

TEST_F(Drawing, APictureShownLargeAndThenShrunkAveragesToo) {
  const auto stripes = [](int x, int) { return x % 2 == 0 ? kRed : kBlue; };
  Image& image = AddBox(root, at::Size(256, 256), kWhite);
  image.sprite = MakeSprite("stripes", PaintBitmap(256, 256, stripes));
  // Drawing at full size first puts the texture to use unshrunk. The smaller levels must still be
  // right when the same texture is shrunk afterwards.
  const Color unshrunk = ColorAt({0, 0});
  EXPECT_TRUE(unshrunk == kRed || unshrunk == kBlue);
  image.Owner().SetActualSize({32, 32});
  EXPECT_THAT(ColorAt({0, 0}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, TheFrameIsLetterboxed) {
  display::SetWindowSize({1000, 640});
  AddBox(root, at::Size(4000, 4000), kRed);
  // At 640 pixels high the frame is 360 wide, which leaves bars of 320 pixels on both sides. Pixel
  // (320, 0) is thus the frame's upper left corner.
  EXPECT_NEAR((display::PixelToWorld({320, 0}) - Vec2{-360, 640}).Length(), 0, 0.01);
  EXPECT_THAT(ColorAt({355, 0}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({365, 0}), LooksLike(kBlack));
  // Lets the canvas paint into the bars, which were black at x 365 although the box is 4000 wide.
  root.Add<Canvas>().beyondFrame = true;
  EXPECT_THAT(ColorAt({365, 0}), LooksLike(kRed));
}

TEST_F(Drawing, OnlyVisibleChangesArePresented) {
  Image& covered = AddBox(root, at::Size(50, 50), kRed);
  Image& cover = AddBox(root, at::Fill(), kBlue);
  EXPECT_TRUE(display::Present());
  EXPECT_FALSE(display::Present());
  covered.color = kGreen;
  // The changed box is wholly behind an opaque one, so no pixel differs and nothing is presented.
  EXPECT_FALSE(display::Present());
  cover.color.a = 0.5f;
  // A capture between the change and the present must not use up the change.
  display::Capture();
  EXPECT_TRUE(display::Present());
  display::Invalidate();
  EXPECT_TRUE(display::Present());
}

TEST_F(Drawing, ASmallChangeBehindTwoCamerasDamagesASmallArea) {
  const Camera& stage = AddCamera({720, 1280});
  const Camera& face = AddCamera({200, 200});
  Show(root, at::Fill(), stage.Target());
  Show(*stage.canvas, at::Centre(0, 300, 200, 200), face.Target());
  Image& eye = AddBox(*face.canvas, at::Centre(40, 20, 20, 10), kRed);
  // Recorded before the colour changes, because the damage is the difference between two
  // recordings.
  const render::DrawList before = render::RecordWorld();
  eye.color = kGreen;
  const render::Box damage = Damage(before, render::RecordWorld());
  // The eye is at (40, 20) within a view at (0, 300), so its centre is (40, 320) in the frame.
  // Counted from the lower left corner that is (400, 960), and its size of 20 × 10 gives this box.
  EXPECT_TRUE(damage.Covers({390, 955, 410, 965}));
  // The eye covers 200 units of area, so this leaves room for a margin but not for the whole 200 ×
  // 200 view.
  EXPECT_LT(damage.Width() * damage.Height(), 1000);
  EXPECT_THAT(ColorAt({40, 320}), LooksLike(kGreen));
}

TEST_F(Drawing, PartialRedrawsGiveTheSamePixelsAsWholeOnes) {
  // The odd size and the view's turn by 20 degrees put edges between pixels, where a partial
  // redraw could blend differently from a whole one.
  const Vec2 window{203, 301};
  const Camera& camera = AddCamera({500, 500});
  Show(root, at::Size(640, 580), camera.Target()).Owner().rotation.z = 20;
  std::vector<Image*> boxes;
  boxes.reserve(12);
  for (int i = 0; i < 12; ++i) {
    // Odd boxes go straight into the frame and even ones in front of the camera. Every third box
    // is opaque, the others let what is behind show through.
    boxes.push_back(&AddBox(i % 2 ? root : *camera.canvas, at::Size(150, 90), {i / 12.0f, 1, 0.3f, i % 3 ? 0.6f : 1}));
  }
  // A fixed seed repeats the same changes on each run, so a failing round can be found again.
  std::mt19937 random(7);
  const auto any = [&] { return static_cast<float>(random() % 5000) / 10 - 250; };
  for (int round = 0; round < 30; ++round) {
    display::SetWindowSize(window);
    display::Present();
    for (int change = 0; change < 3; ++change) {
      Object& box = boxes[random() % boxes.size()]->Owner();
      // Braces fix the order of the two draws, which keeps the sequence repeatable.
      box.position = {any(), any()};
      box.SetActive(random() % 4 != 0);
      if (round % 3 == 0) box.BringToFront();
      display::Present();
    }
    // Holds the result of the partial redraws. Going to another size and back then forces a whole
    // redraw of the same scene for comparison.
    const Bitmap patched = display::Capture();
    display::SetWindowSize({50, 50});
    display::Present();
    display::SetWindowSize(window);
    ASSERT_TRUE(patched.rgba == display::Capture().rgba) << "round " << round;
  }
}

TEST_F(Drawing, AFormerTargetKeepsItsMomentThoughNothingWasDrawn) {
  Camera& stage = AddCamera({200, 200});
  const Camera& face = AddCamera({100, 100});
  Show(*stage.canvas, at::Fill(), face.Target());
  Image& skin = AddBox(*face.canvas, at::Fill(), kRed);
  // Nothing has been drawn yet, so the old texture can show red only if the camera's content at
  // the change of target is kept for it. The later green must reach the new target alone.
  const TexturePtr frozen = stage.Target();
  stage.SetTarget(std::make_shared<Texture>(Vec2{200, 200}));
  skin.color = kGreen;
  Show(root, at::Centre(0, 200, 200, 200), stage.Target());
  Show(root, at::Centre(0, -200, 200, 200), frozen);
  // This view lies right on the point sampled at (0, 200), so it must not cover the green there.
  Show(*stage.canvas, at::Size(10, 10), stage.Target());  // would film itself

  EXPECT_THAT(ColorAt({0, 200}), LooksLike(kGreen));
  EXPECT_THAT(ColorAt({0, -200}), LooksLike(kRed));
}

TEST_F(Drawing, BlitsMayReadTheirOwnTarget) {
  const auto target = std::make_shared<Texture>(Vec2{40, 40});
  Show(root, at::Size(200, 200), target);
  display::Blit(RedOverBlue()->texture, target, {});
  EXPECT_THAT(ColorAt({0, 50}), LooksLike(kRed));
  // Source and target are one texture, which a graphics card cannot reliably read while drawing to
  // it. Multiplying red by 0.5 shows that the old pixels were read whole.
  display::Blit(target, target, {.colors = {{"_Color", {0.5f, 0.5f, 0.5f}}}});
  EXPECT_THAT(ColorAt({0, 50}), LooksLike(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, ShownTexturesGoWithTheirObjects) {
  // Textures that the empty scene itself needs exist after this, so they do not count as leaks
  // later.
  display::Present();
  const int before = Texture::LiveCount();
  Image& image = AddBox(root, at::Fill(), kWhite);
  image.sprite = RedOverBlue();
  display::Present();
  Destroy(image.Owner());
  // The count is taken after a step, once the removal of the object has gone through.
  Step();
  EXPECT_EQ(Texture::LiveCount(), before);
}

TEST(Window, AFormTakesItsSizeOutOfFullScreen) {
  // The call's result is false when the window opened.
  ASSERT_FALSE(OpenRealWindow({.title = "Form", .size = Vec2{360, 640}}));
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  display::ShowWindowed({640, 360});
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  EXPECT_EQ(display::PixelSize(), Vec2(640, 360));
  display::Close();

  display::Open({.offscreen = true});
  const Vec2 picture = display::PixelSize();
  display::ShowWindowed({1280, 720});
  EXPECT_EQ(display::PixelSize(), picture) << "without a window the picture keeps following the frame";
  display::Close();
}

// The desktop of the driver without a window manager is 1024 × 768, narrower than a form.
TEST(Window, TheFormAndThePhoneWindowTakeTurnsWholeOnTheDesktop) {
  const DriverAllocations resizes;
  ASSERT_FALSE(OpenRealWindow({.title = "Form", .size = Vec2{360, 640}}));
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const auto placed = [&] {
    SDL_Rect rect;
    SDL_GetWindowPosition(window, &rect.x, &rect.y);
    SDL_GetWindowSize(window, &rect.w, &rect.h);
    return rect;
  };
  const auto onDesktop = [&](const SDL_Rect& rect) {
    return rect.x >= usable.x && rect.y >= usable.y && rect.x + rect.w <= usable.x + usable.w &&
           rect.y + rect.h <= usable.y + usable.h;
  };
  // At the right edge of the desktop, a window that grew without moving would reach beyond it.
  SDL_SetWindowPosition(window, usable.x + usable.w - 360, usable.y);

  WorldRoot().size = screens::kLandscape;
  display::ShowWindowed(screens::kLandscape);
  display::Present();
  const SDL_Rect form = placed();
  EXPECT_TRUE(onDesktop(form));
  // A desktop 1024 wide cannot hold 1280, so the form becomes 1024 × 576 and keeps 16 to 9.
  EXPECT_EQ(form.w, std::min(1280, usable.w));
  EXPECT_EQ(form.w * 9, form.h * 16) << "the form's shape";

  // As a window manager that answers the request with the size the window had.
  SDL_SetWindowSize(window, 360, 640);
  display::Present();
  EXPECT_EQ(placed().w, 360) << "a window manager is given time to answer";
  // Only after the time for an answer has passed may the next present ask for the form's size
  // again.
  std::this_thread::sleep_for(std::chrono::duration<double>(render::SizeRequest::kAnswerSeconds + 0.05));
  display::Present();
  EXPECT_EQ(placed().w, form.w);
  EXPECT_TRUE(onDesktop(placed()));

  // Changing the frame's size is enough: the next present turns the window upright without another
  // call to show it.
  WorldRoot().size = screens::kPortrait;
  display::Present();
  const SDL_Rect phone = placed();
  EXPECT_LT(phone.w, phone.h);
  EXPECT_TRUE(onDesktop(phone));
  display::Close();
}

}  // namespace
}  // namespace orchard
