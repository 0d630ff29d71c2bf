// Turns meshes and materials into the items of a draw list.
#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphic.h"

namespace orchard::render {

// What a mesh is drawn with, once its material is read.
struct Paint {
  DrawState state;
  std::array<TexturePtr, kSlotCount> textures;
  Color color;
};

// Set while recording a frame that need not be drawn: a picture that is still being decoded is then counted rather than
// waited for, and recorded as blended, which is right whatever its pixels turn out to be.
struct Holding {
  bool allowed = false;
  int undecoded = 0;
};
extern Holding holding;

Paint PaintFor(const Material* material, TexturePtr texture);

// Adds nothing for what cannot be seen.
void AddItem(DrawList& list, const Mesh& mesh, const Affine& toPixels, Paint paint, const Box& clip);
// Drops the items that lie under one that hides all of `frame`.
void DropCovered(DrawList& list, const Box& frame);

}  // namespace orchard::render
