/*
 * Holds separate helpers that fit an element to its anchor, its sprite or its text, or slant its
 * mesh. CheckAnchorType is shared by the anchor adjustment and the native-size pass. The
 * adjustment measures on every late update, but moves its element only when the whole-number size
 * has changed.
 */
#include "ui/fitting/element_fitting.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/image.h"
#include "ui/utilities/control_sprites.h"

namespace orchard {
namespace {

// In the order of `AnchorType`.
constexpr Vec2 kAnchorPoints[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                  {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};

}  // namespace

AnchorType CheckAnchorType(const Object& object) {
  if (object.anchorMin != object.anchorMax) return AnchorType::Stretch;
  // A point outside the table yields the index 9, one past its end, which is Stretch.
  return static_cast<AnchorType>(std::ranges::find(kAnchorPoints, object.anchorMin) - kAnchorPoints);
}

void CommonRectTransformAdjust::OnCreate() {
  if (const Type anchored = CheckAnchorType(Owner()); anchored != Type::Stretch) type = anchored;
  Measure();
  Apply();
}

void CommonRectTransformAdjust::OnLateUpdate() {
  if (Measure()) Apply();
}

bool CommonRectTransformAdjust::Measure() {
  const std::pair before{width, height};
  width = static_cast<int>(Owner().ActualSize().x);
  height = static_cast<int>(Owner().ActualSize().y);
  return before != std::pair{width, height};
}

void CommonRectTransformAdjust::Apply() {
  const auto index = static_cast<size_t>(type);
  // Anchor 0 becomes 1, 0.5 becomes 0 and 1 becomes -1. A 100 by 40 element at the top left thus
  // moves by 50 and -20. Stretch has no table entry and gets the offsets alone.
  const Vec2 inwards = index < std::size(kAnchorPoints) ? Vec2{1, 1} - kAnchorPoints[index] * 2 : Vec2{};
  const Vec2 half{std::trunc(width / 2.0f), std::trunc(height / 2.0f)};
  Owner().position = Vec2{static_cast<float>(addX), static_cast<float>(addY)} + inwards * half;
}

void GetAllChildrenImageSetNativeSize::InitFunc() {
  for (Object* object : Owner().Descendants()) {
    auto* image = object->Get<Image>();
    if (!image || !image->sprite || IsControlSprite(image->sprite->name)) continue;
    if (CheckAnchorType(*object) != Type::Stretch) image->SetNativeSize();
  }
}

// A mesh of many quads is slanted as a whole.
void ChangeUIToParallelogram::ModifyMesh(Mesh& mesh) {
  if (!IsRunning() || mesh.empty()) return;
  // The extremes are copies, so moving vertices in the loop does not disturb them.
  const auto [lowest, highest] = std::ranges::minmax(mesh, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const float slope = std::tan(Radians(angle));
  for (Vertex& vertex : mesh) {
    // One edge stays put and the other moves furthest: at 30 degrees, a mesh 100 high shifts by
    // about 57.7.
    vertex.position.x +=
        slope * (isLeft ? highest.position.y - vertex.position.y : vertex.position.y - lowest.position.y);
  }
}

void TextAdjustSizeScript::AdjustSize() {
  // The width comes first because the height of wrapped text depends on it; OnUpdate replaces the
  // 0 at once.
  Owner().SetActualSize({text->PreferredWidth(), 0});
  OnUpdate();
}

void TextAdjustSizeScript::OnCreate() {
  text = Owner().Get<Text>();
  OnUpdate();
}

void TextAdjustSizeScript::OnUpdate() { Owner().SetActualSize({Owner().ActualSize().x, text->PreferredHeight()}); }

}  // namespace orchard
