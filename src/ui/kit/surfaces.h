// Rounded shapes, cards, pictures and ornaments.
#pragma once

#include "engine/graphics/image.h"
#include "ui/kit/theme.h"

namespace orchard::kit {

// As a radius: as round as the rectangle allows.
constexpr float kRound = 64;

struct Finish {
  float radius = kRadius;
  bool shadow = false;
  // When above zero, only an outline of this width.
  float stroke = 0;

  friend auto operator<=>(const Finish&, const Finish&) = default;
};

// Gives `object` itself a rounded face.
Image& Paint(Object& object, Color color, const Finish& finish = {});
// 0 for an image that `Paint` did not make.
float CornerRadiusOf(const Image& face);

Image& Shape(Object& parent, std::string name, const Placement& place, Color color, const Finish& finish = {});
// A thin rounded line just inside the parent's edge, outside its layout.
Image& Border(Object& parent, Color color, float inset = 0, float radius = kRadius, float width = 2);
// Paper with a soft shadow; it stops the pointer.
Object& Card(Object& parent, std::string name, const Placement& place);
// A plain rectangle that fades out downwards, or upwards; it keeps texts readable over a picture.
Image& Scrim(Object& parent, std::string name, const Placement& place, Color color, bool solidAtBottom = true);
// A gold rule with a diamond in its middle.
Object& Ornament(Object& parent, const Placement& place);

// Keeps its aspect, and shows nothing while it has no sprite.
Image& Picture(Object& parent, std::string name, SpritePtr sprite, const Placement& place,
               Image::Fit fit = Image::Fit::kContain);
// The same for a built-in picture, such as "portrait/ren".
Image& Picture(Object& parent, std::string name, std::string_view resource, const Placement& place,
               Image::Fit fit = Image::Fit::kContain);
// A rounded, cropped picture on a pale ground, for a sprite that a screen sets later.
Image& Thumbnail(Object& parent, std::string name, const Placement& place);

}  // namespace orchard::kit
