#include "ui/kit/surfaces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "engine/storage/resources.h"
#include "engine/toolkit/layout.h"

namespace orchard::kit {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kShadowReach = 16;
constexpr float kShadowDrop = 4;
constexpr float kShadowStrength = 0.24f;

// How far the sprite reaches beyond the shape: room for the shadow, or for a smooth edge.
float Reach(const Finish& finish) { return finish.shadow ? kShadowReach : 1; }

// From the edge of a centred rounded square, given how far a point lies beyond the centres of its corner arcs along
// each axis; negative inside.
float Distance(float beyondX, float beyondY, float radius) {
  const float outX = std::max(beyondX, 0.0f);
  const float outY = std::max(beyondY, 0.0f);
  // A plain square root: the distances are small, and guarding them against overflow as hypot does costs more than the
  // rest of the drawing.
  const float outside = outX == 0 || outY == 0 ? outX + outY : std::sqrt(outX * outX + outY * outY);
  return outside + std::min(std::max(beyondX, beyondY), 0.0f) - radius;
}

// The edges that a sliced image keeps, in units.
float BorderOf(const Finish& finish) { return std::max({finish.radius, finish.stroke, kShadowDrop}) + Reach(finish); }

// Half of the picture's side, in units: the border and a unit of the middle.
float HalfOf(const Finish& finish) { return BorderOf(finish) + 1; }

int SideOf(const Finish& finish) { return static_cast<int>(2 * HalfOf(finish) * kPixelsPerUnit); }

// White where the shape is and dark in its shadow, so that one picture serves every colour.
Bitmap PaintSlices(const Finish& finish) {
  const float half = HalfOf(finish);
  const float halfSide = half - Reach(finish);
  const int side = SideOf(finish);
  const auto beyond = [&](float offset) { return std::abs(offset) - halfSide + finish.radius; };
  // What depends on the column alone is worked out once for all rows.
  std::vector<float> beyondX(side);
  for (int column = 0; column < side; ++column) beyondX[column] = beyond((column + 0.5f) / kPixelsPerUnit - half);

  // A picture of whole pixels is the same on both sides of its middle, and its right half is copied from the left;
  // without a shadow, so is its lower half from the upper.
  const bool mirrored = static_cast<float>(side) == 2 * half * kPixelsPerUnit;
  const int drawnColumns = mirrored ? (side + 1) / 2 : side;
  const int drawnRows = mirrored && !finish.shadow ? (side + 1) / 2 : side;
  const int middle = (side + 1) / 2;

  Bitmap bitmap{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  const auto pixelAt = [&](int row, int column) {
    return &bitmap.rgba[(static_cast<size_t>(row) * side + column) * 4];
  };
  // Says whether the pixel lies wholly inside the shape, or for an outline wholly inside its hole.
  const auto paint = [&](int row, int column, float beyondY, float shadowBeyondY) {
    const float distance = Distance(beyondX[column], beyondY, finish.radius);
    float cover = Clamp01(0.5f - distance * kPixelsPerUnit);
    bool inside = !(finish.stroke > 0) && cover == 1;
    if (finish.stroke > 0) {
      const float hole = Clamp01(0.5f + (distance + finish.stroke) * kPixelsPerUnit);
      cover *= hole;
      inside = hole == 0 && !finish.shadow;
    }
    float alpha = cover;
    if (finish.shadow) {
      const float shadowDistance = Distance(beyondX[column], shadowBeyondY, finish.radius) + kShadowDrop;
      const float nearness = Clamp01(1 - shadowDistance / kShadowReach);
      alpha += (1 - cover) * kShadowStrength * nearness * nearness;
    }
    uint8_t* const pixel = pixelAt(row, column);
    std::fill_n(pixel, 3, static_cast<uint8_t>(alpha > 0 ? 255 * cover / alpha : 255));
    pixel[3] = static_cast<uint8_t>(std::lround(255 * alpha));
    return inside;
  };
  for (int row = 0; row < drawnRows; ++row) {
    const float y = half - (row + 0.5f) / kPixelsPerUnit;
    const float beyondY = beyond(y);
    const float shadowBeyondY = beyond(y + kShadowDrop);
    int column = 0;
    while (column < middle && !paint(row, column, beyondY, shadowBeyondY)) ++column;
    // Towards the middle the distance never grows, so the pixels up to it are all like the one found inside.
    for (int same = column + 1; same < middle; ++same) std::copy_n(pixelAt(row, column), 4, pixelAt(row, same));
    for (column = middle; column < drawnColumns; ++column) paint(row, column, beyondY, shadowBeyondY);
    for (column = drawnColumns; column < side; ++column) {
      std::copy_n(pixelAt(row, side - 1 - column), 4, pixelAt(row, column));
    }
  }
  for (int row = drawnRows; row < side; ++row) std::copy_n(pixelAt(side - 1 - row, 0), side * 4, pixelAt(row, 0));
  return bitmap;
}

// Painted on a worker, as a picture from a file is decoded there: a shape's first showing would otherwise cost the
// main thread up to a millisecond.
SpritePtr DrawSlices(const Finish& finish) {
  const int side = SideOf(finish);
  SpritePtr sprite = PaintSprite("Background", side, side, [finish] { return PaintSlices(finish); }, kPixelsPerUnit);
  sprite->border = Insets::All(BorderOf(finish));
  return sprite;
}

const SpritePtr& Slices(const Finish& finish) {
  static std::map<Finish, SpritePtr> drawn;
  SpritePtr& sprite = drawn[finish];
  if (!sprite) sprite = DrawSlices(finish);
  return sprite;
}

// A sliced image whose shadow lies outside its rectangle, and whose corners never exceed half of it.
class Surface : public Image {
 public:
  explicit Surface(const Finish& finish) : finish_(finish) { fit = Fit::kSliced; }

  float Radius() const { return finish_.radius; }

  void BuildMesh(const Rect& rect, Mesh& mesh) override {
    if (rect.Empty()) return;
    Finish fitted = finish_;
    fitted.radius = std::min(finish_.radius, std::floor(std::min(rect.Size().x, rect.Size().y) / 2));
    const bool refitted = std::exchange(drawnRadius_, fitted.radius) != fitted.radius;
    if (!sprite || (refitted && sprite == slices_)) sprite = slices_ = Slices(fitted);
    const Vec2 reach{Reach(finish_), Reach(finish_)};
    Image::BuildMesh({rect.min - reach, rect.max + reach}, mesh);
  }

 private:
  Finish finish_;
  float drawnRadius_ = -1;
  // Any other sprite was set from outside, and stays.
  SpritePtr slices_;
};

}  // namespace

Image& Paint(Object& object, Color color, const Finish& finish) {
  Image& face = object.Add<Surface>(finish);
  face.color = color;
  return face;
}

float CornerRadiusOf(const Image& face) {
  const auto* surface = dynamic_cast<const Surface*>(&face);
  return surface ? surface->Radius() : 0;
}

Image& Shape(Object& parent, std::string name, const Placement& place, Color color, const Finish& finish) {
  return Paint(parent.AddChild(std::move(name), place), color, finish);
}

Image& Border(Object& parent, Color color, float inset, float radius, float width) {
  Image& line = Shape(parent, "Border", at::Fill(inset), color, {.radius = radius, .stroke = width});
  line.Owner().Add<IgnoreLayout>();
  return line;
}

Object& Card(Object& parent, std::string name, const Placement& place) {
  Image& face = Shape(parent, std::move(name), place, kPaper, {.shadow = true});
  face.blocksPointer = true;
  return face.Owner();
}

Image& Scrim(Object& parent, std::string name, const Placement& place, Color color, bool solidAtBottom) {
  Image& scrim = parent.AddChild(std::move(name), place).Add<Image>();
  scrim.color = color;
  scrim.bottomShade = kWhite.WithAlpha(0);
  if (solidAtBottom) {
    // Turned over about its own middle.
    Object& object = scrim.Owner();
    object.position.y += (0.5f - object.pivot.y) * object.size.y;
    object.pivot.y = 0.5f;
    object.scale.y = -1;
  }
  return scrim;
}

Object& Ornament(Object& parent, const Placement& place) {
  Object& ornament = parent.AddChild("Ornament", place);
  for (const float side : {0.0f, 0.5f}) {
    const Placement half{{side, 0.5f}, {side + 0.5f, 0.5f}, {0.5f, 0.5f}, {side == 0 ? -8.0f : 8.0f, 0}, {-16, 2}};
    ornament.AddChild("Rule", half).Add<Image>().color = kGold.WithAlpha(0.7f);
  }
  Shape(ornament, "Diamond", at::Size(10, 10), kGold, {.radius = 2}).Owner().rotation.z = 45;
  return ornament;
}

Image& Picture(Object& parent, std::string name, SpritePtr sprite, const Placement& place, Image::Fit fit) {
  Image& picture = parent.AddChild(std::move(name), place).Add<Image>();
  picture.sprite = std::move(sprite);
  picture.fit = fit;
  picture.hideWhenEmpty = true;
  return picture;
}

Image& Picture(Object& parent, std::string name, std::string_view resource, const Placement& place, Image::Fit fit) {
  return Picture(parent, std::move(name), resources::Sprite(resource), place, fit);
}

Image& Thumbnail(Object& parent, std::string name, const Placement& place) {
  constexpr float kCorner = 14;
  Object& ground = Shape(parent, name + "Ground", place, kMist, {.radius = kCorner}).Owner();
  Image& picture = Picture(ground, std::move(name), SpritePtr(), at::Fill(), Image::Fit::kCover);
  picture.cornerRadius = kCorner;
  return picture;
}

}  // namespace orchard::kit
