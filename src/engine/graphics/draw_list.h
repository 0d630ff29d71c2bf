// A picture as a list of things to draw.
#pragma once

#include <array>
#include <span>

#include "engine/graphics/texture.h"

namespace orchard::render {

// Whole pixels, counted from the lower left.
struct Box {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  // The pixels that `rect` touches, and those whose centres it holds.
  static Box Around(const Rect& rect);
  static Box Nearest(const Rect& rect);

  int Width() const { return right - left; }
  int Height() const { return top - bottom; }
  bool Empty() const { return right <= left || top <= bottom; }
  bool Covers(const Box& other) const { return Intersection(other) == other; }
  Box Intersection(const Box& other) const;
  Box Union(const Box& other) const;
  Rect ToRect() const;
  friend bool operator==(Box, Box) = default;
};

struct DrawVertex {
  Vec2 position;  // in pixels
  Vec2 uv;
  std::array<uint8_t, 4> color;  // premultiplied

  friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

Rect BoundsOf(std::span<const DrawVertex> vertices);

enum class Program : uint8_t { kSolid, kPicture, kRule };
enum Slot { kMainSlot, kMaskSlot, kBlendSlot, kSlotCount };

// All that triangles must share to be drawn in one call.
struct DrawState {
  Program program = Program::kSolid;
  std::array<uint64_t, kSlotCount> textureIds{};
  Box clip;
  bool blended = true;
  bool minified = false;
  // For `kRule`: how far the reveal has come, and whether the revealed part is the one that is drawn.
  float range = 0;
  bool cutout = false;

  friend bool operator==(const DrawState&, const DrawState&) = default;
};

struct DrawItem {
  DrawState state;
  std::array<TexturePtr, kSlotCount> textures;
  std::array<uint64_t, kSlotCount> textureVersions{};
  int firstVertex = 0;
  int vertexCount = 0;
  Box bounds;
  // The pixels that it hides completely.
  Box solid;
};

struct DrawList {
  Box area;
  Color clearColor = kClear;
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;

  std::span<const DrawVertex> VerticesOf(const DrawItem& item) const {
    return std::span(vertices).subspan(item.firstVertex, item.vertexCount);
  }
  bool IsOpaque() const;
};

}  // namespace orchard::render
