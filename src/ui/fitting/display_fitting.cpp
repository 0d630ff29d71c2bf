#include "ui/fitting/display_fitting.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/display.h"

namespace orchard {
namespace {

// Compared with a single-precision ratio, which makes an exact 16:10 display a wide one.
constexpr double kWidestNarrow = 1.4;
constexpr double kWidestMiddle = 1.6;

}  // namespace

void ChangeUICheckDisplay::OnCreate() {
  const Vec2 pixels = display::PixelSize();
  const float ratio = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
  const Handle<Object>& chosen = ratio <= kWidestNarrow ? UI43 : ratio <= kWidestMiddle ? UI32 : UI169;
  for (const auto& variant : {UI43, UI32, UI169}) variant->SetActive(variant == chosen);
}

void CanvasResolution::OnCreate() {
  canvasscaler = Owner().Get<Canvas>();
  OnUpdate();
}

void CanvasResolution::OnUpdate() {
  const Vec2 pixels = display::PixelSize();
  width = static_cast<int>(pixels.x);
  height = static_cast<int>(pixels.y);
  canvasscaler->referenceResolution = pixels;
}

void AutoScreenMatch::OnUpdate() {
  const auto* canvas = Owner().Get<Canvas>();
  // The canvas itself always has the reference's shape; it is the room around it that varies.
  const Vec2 room = Owner().Parent()->ActualSize();
  if (!canvas || !canvas->referenceResolution || room.y < 1) return;
  const Vec2 reference = *canvas->referenceResolution;
  const float factor = std::trunc(room.x) / std::trunc(room.y) * reference.y / reference.x;
  for (const auto& target : targetObjects) target->scale = {factor, factor};
}

Vec2 IPhoneXPositionScript::Changed(Vec2 position) const {
  const Vec2 offset{static_cast<float>(posX), static_cast<float>(posY)};
  return changeType == ChangeType::SetPos ? offset : changeType == ChangeType::AddPos ? position + offset : position;
}

}  // namespace orchard
