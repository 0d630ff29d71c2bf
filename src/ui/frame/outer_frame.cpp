#include "ui/frame/outer_frame.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "ui/kit/surfaces.h"

namespace orchard {

// Each mat reaches far beyond any window. Beside the frame lie two copies of the patterned evening picture, each a
// frame's size across, whose tiles meet at the frame and at each other; a double gold rule edges the frame.
Object& CreateOuterFrame() {
  constexpr float kFar = 8000;
  constexpr float kRule = 3;
  constexpr float kHairline = 1.5f;
  constexpr float kRuleGap = 8;
  constexpr Color kNight = Color::Rgb(0x0A1C30);
  Object& frame = CreatePersistent("OutFrameCanvas");
  auto& canvas = frame.Add<Canvas>();
  canvas.sortOrder = kit::kEffectOrder + 1;
  canvas.beyondFrame = true;
  constexpr Vec2 kPattern{720, 1280};
  for (const Vec2 edge : {Vec2{0, 0.5f}, Vec2{1, 0.5f}, Vec2{0.5f, 0}, Vec2{0.5f, 1}}) {
    const Vec2 pivot = Vec2{1, 1} - edge;
    const Vec2 outwards = (edge - Vec2{0.5f, 0.5f}) * 2;
    const bool upright = edge.y == 0.5f;
    const Vec2 reach = upright ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
    frame.AddChild("Mat", {edge, edge, pivot, {}, {kFar, kFar}}).Add<Image>().color = kNight;
    // The second copy goes on where the first ends, for windows much wider or taller than the frame.
    const Vec2 across = upright ? Vec2{kPattern.x, 0} : Vec2{0, kPattern.y};
    for (const float copy : {0.0f, 1.0f}) {
      const Placement place{edge - reach, edge + reach, pivot, outwards * across * copy, across};
      kit::Picture(frame, "Pattern", "backdrop/mat", place, Image::Fit::kStretch);
    }
    const Vec2 thickness = upright ? Vec2{kRule, 0} : Vec2{0, kRule};
    frame.AddChild("Rule", {edge - reach, edge + reach, pivot, {}, thickness}).Add<Image>().color = kit::kGold;
    // Outwards from the frame, away from the rule.
    const Vec2 hairline = upright ? Vec2{kHairline, 0} : Vec2{0, kHairline};
    frame.AddChild("Hairline", {edge - reach, edge + reach, pivot, outwards * (kRule + kRuleGap), hairline})
        .Add<Image>()
        .color = kit::kGold.WithAlpha(0.6f);
  }
  return frame;
}

}  // namespace orchard
