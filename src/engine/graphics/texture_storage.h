// What a texture holds. Only the drawing code includes this.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"

namespace orchard {

struct Texture::Storage {
  enum class Kind { kPicture, kGlyphs, kTarget };

  Kind kind = Kind::kPicture;
  uint64_t id = 0;
  Vec2 size;
  Filter filter = Filter::kSmooth;
  bool opaque = false;
  render::Box area;

  // A picture's pixels, until they are uploaded.
  Bitmap bitmap;
  // A glyph page's pixels: one byte each, bottom row first.
  std::vector<uint8_t> coverage;
  // What a target is to show; absent when it was drawn into directly.
  std::optional<render::DrawList> recording;
  // Counts a target's changes; `lastChange` is where the latest one was.
  uint64_t version = 0;
  render::Box lastChange;

  // The copy on the graphics device, and the part of it that is out of date.
  unsigned deviceName = 0;
  render::Box deviceArea;
  render::Box stale;
  bool hasMipmaps = false;
};

namespace render {

// Textures die at any time, with or without a context, so their device copies are deleted by the next drawing.
std::vector<unsigned> TakeAbandonedTextures();

}  // namespace render
}  // namespace orchard
