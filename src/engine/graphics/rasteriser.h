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
  void CopyToWindow(const Texture::Storage& target);
  Bitmap Read(const Texture::Storage& target);

 private:
  // Uploads a picture, with its smaller levels when it is to be `minified`, or redraws a target.
  void Prepare(Texture::Storage& texture, bool minified);
  void Attach(const Texture::Storage& target);
  void Apply(const DrawItem& item, const Box& area);

  Programs programs_;
  unsigned framebuffer_ = 0;
  Texture white_{Bitmap{1, 1, {255, 255, 255, 255}}};
};

}  // namespace orchard::render
