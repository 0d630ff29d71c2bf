// A way of drawing, with named properties that any number of graphics share.
#pragma once

#include <map>

#include "engine/graphics/texture.h"

namespace orchard {

enum class Shader {
  // The texture times the vertex colour times "_Color".
  kPlain,
  // "_PrevTex" (when set, else "_Color") where "_MaskTex" is brighter than "_AlphaRange", with a soft edge: all of it
  // at range 0, none from 1 on. Without a mask it is a plain fade.
  kRuleCover,
  // The reverse for the graphic's own texture: none of it at range 0, all from 1 on. "_MaskTexture" wins over
  // "_MaskTex"; "_BlendTex", when set, is multiplied in.
  kRuleCutout,
};

struct Material {
  Shader shader = Shader::kPlain;
  std::map<std::string, float, std::less<>> numbers;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, TexturePtr, std::less<>> textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace orchard
