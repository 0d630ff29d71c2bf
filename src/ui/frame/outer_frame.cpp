#include "ui/frame/outer_frame.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "ui/kit/theme.h"

namespace orchard {

Object& CreateOuterFrame() {
  constexpr float kFar = 8000;
  constexpr float kRule = 3;
  Object& frame = CreatePersistent("OutFrameCanvas");
  auto& canvas = frame.Add<Canvas>();
  canvas.sortOrder = kit::kEffectOrder + 1;
  canvas.beyondFrame = true;
  for (const Vec2 edge : {Vec2{0, 0.5f}, Vec2{1, 0.5f}, Vec2{0.5f, 0}, Vec2{0.5f, 1}}) {
    const Vec2 pivot = Vec2{1, 1} - edge;
    const bool upright = edge.y == 0.5f;
    frame.AddChild("Mat", {edge, edge, pivot, {}, {kFar, kFar}}).Add<Image>().color = kit::kDim.WithAlpha(1);
    const Vec2 reach = upright ? Vec2{0, 0.5f} : Vec2{0.5f, 0};
    const Vec2 thickness = upright ? Vec2{kRule, 0} : Vec2{0, kRule};
    frame.AddChild("Rule", {edge - reach, edge + reach, pivot, {}, thickness}).Add<Image>().color = kit::kGold;
  }
  return frame;
}

}  // namespace orchard
