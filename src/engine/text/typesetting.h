// Places shaped text in a rectangle, and finds the quads that draw it.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/text/lines.h"

namespace orchard::typography {

struct Frame {
  Rect rect;
  float fontSize = 0;
  float minFontSize = 0;
  float linePitch = 1;  // in ems
  Align align = Align::kStart;
  Align verticalAlign = Align::kStart;
  bool wrap = true;
  bool evenEnds = true;

  friend bool operator==(const Frame&, const Frame&) = default;
};

struct Block {
  Frame frame;
  float fontSize = 0;  // after shrinking
  std::vector<Line> lines;
  bool overflows = false;

  float LineHeight() const { return fontSize * frame.linePitch; }
  // The top left corner of a line.
  Vec2 LineOrigin(size_t line) const;
};

Block Typeset(const ShapedText& shaped, const Frame& frame);

struct GlyphQuad {
  Rect where;
  Rect uv;
};

// One quad for each character, and as many again for an outline.
struct GlyphQuads {
  std::vector<GlyphQuad> fills;
  std::vector<GlyphQuad> outlines;
  TexturePtr texture;
  // Some glyphs are still being drawn, so these are to be placed again.
  bool drawing = false;
};

// The quads lie on a grid of `density` pixels a unit.
GlyphQuads PlaceGlyphs(const ShapedText& shaped, const Block& block, float density, float outlineWidth);

}  // namespace orchard::typography
