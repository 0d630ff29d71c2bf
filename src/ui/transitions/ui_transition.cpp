/*
 * The range reaches the material through `Cut`, either alone with `SetRange`, for an image that
 * draws with the material, or followed by a blit in `UpdateMaskCutout`, for one that shows
 * `_rendertex`.
 */
#include "ui/transitions/ui_transition.h"

#include "engine/graphics/display.h"
#include "engine/graphics/image.h"
#include "ui/transitions/demonstration.h"

namespace orchard {

void UITransition::OnStart() {
  _material->textures["_MaskTex"] = _tex;
  _material->numbers["_AlphaRange"] = 0;
}

void UITransition::SetRange(float range) { Cut(alpharange = range); }

// Leaves `alpharange` as it is, so `Range` goes on reporting the value last stored there.
void UITransition::UpdateMaskCutout(float range) {
  Cut(range);
  display::Blit(_tex, _rendertex, *_material);
}

Routine<> UITransition::test() {
  return DemonstrateRange(&alpharange, [this](float range) {
    if (auto* image = Owner().Get<RawImage>()) image->SetEnabled(true);
    _material->textures["_MaskTex"] = _tex;
    UpdateMaskCutout(range);
  });
}

void UITransition::Cut(float range) {
  _material->numbers["_AlphaRange"] = range;
  _material->textures["_MaskTexture"] = _tex;
}

void TestTransition::OnUpdate() {
  _material->textures["_BlendTex"] = _tex = _rendertex;
  display::Blit(_tex, _rendertex, *_material);
}

}  // namespace orchard
