// A fixture for tests that build a few objects and check the pixels that come out.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/frame_loop.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/display.h"
#include "engine/graphics/image.h"

namespace orchard {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Found by GoogleTest through the namespace of Color, so that a failed match prints four numbers
// and not raw bytes.
inline void PrintTo(Color color, std::ostream* out) {
  *out << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a;
}

// Leaves alpha out of the comparison. The tolerance of 0.02 is about five steps of a channel's
// 255.
MATCHER_P(LooksLike, expected, "") {
  constexpr float kTolerance = 0.02f;
  return std::abs(arg.r - expected.r) < kTolerance && std::abs(arg.g - expected.g) < kTolerance &&
         std::abs(arg.b - expected.b) < kTolerance;
}

// `colorAt` takes x and y from the top left.
template <typename ColorAt>
Bitmap PaintBitmap(int width, int height, ColorAt colorAt) {
  Bitmap bitmap{width, height};
  // Goes row by row: at a width of 64, i = 65 is x 1, y 1. A channel of 0.5 becomes 127.5 and is
  // rounded to 128.
  for (int i = 0; i < width * height; ++i) {
    const Color color = colorAt(i % width, i / width);
    for (const float channel : {color.r, color.g, color.b, color.a}) bitmap.rgba.push_back(std::lround(channel * 255));
  }
  return bitmap;
}

class PictureScene : public testing::Test {
 protected:
  // The member root is initialised before this body runs, so the scene object exists before the
  // display opens.
  PictureScene() { display::Open({.offscreen = true}); }
  ~PictureScene() override {
    // Objects go while the display is still open, since they may hold textures.
    ShutDownWorld();
    display::Close();
  }

  static Image& AddBox(Object& parent, const Placement& placement, Color color) {
    auto& image = parent.AddChild("Box", placement).Add<Image>();
    image.color = color;
    return image;
  }

  // Captures a whole frame for each call and cuts the position down to a whole pixel. The point
  // must lie on the screen.
  static Color ColorAt(Vec2 world) {
    const Vec2 pixel = display::WorldToPixel(world);
    return display::Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  static void Step(int frames = 1) {
    while (frames-- > 0) StepFrame();
  }

  Object& root = CreatePersistent("Scene");
};

}  // namespace orchard
