// Draws lists with OpenGL ES. A context must be current for as long as a rasteriser is used.
#pragma once

#include "engine/graphics/programs.h"
#include "engine/graphics/texture_storage.h"

namespace orchard::render {

class Rasteriser {
 public:
  Rasteriser();

  // Redraws the stale part of `target` from `list`, after bringing the list's textures up to date.
  void Draw(const DrawList& list, Texture::Storage& target);
  // Blits once `PrepareBlit` has run, and draws the target as a picture before: a software renderer compiles shaders of
  // its own at the first blit, which should happen in a frame with time to spare rather than in the first ones.
  void CopyToWindow(const Texture::Storage& target);
  void PrepareBlit(const Texture::Storage& target);
  Bitmap Read(const Texture::Storage& target);

 private:
  // Uploads a picture, with its smaller levels when it is to be `minified`, or redraws a target.
  void Prepare(Texture::Storage& texture, bool minified);
  void DrawToWindow(const Texture::Storage& target);
  void Attach(const Texture::Storage& target);
  void Apply(const DrawItem& item, const Box& area);

  Programs programs_;
  unsigned framebuffer_ = 0;
  bool blitReady_ = false;
  Texture white_{Bitmap{1, 1, {255, 255, 255, 255}}};
};

}  // namespace orchard::render
