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

Paint PaintFor(const Material* material, TexturePtr texture);

// Adds nothing for what cannot be seen.
void AddItem(DrawList& list, const Mesh& mesh, const Affine& toPixels, Paint paint, const Box& clip);
// Drops the items that lie under one that hides all of `frame`.
void DropCovered(DrawList& list, const Box& frame);

}  // namespace orchard::render
