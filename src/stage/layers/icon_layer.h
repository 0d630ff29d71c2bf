// The small pictures, such as a heart or a note, that slide in beside a character.
#pragma once

#include "engine/graphics/image.h"

namespace orchard {

// The icons are children of its object. Only the skip mode shortens their slides.
class IconLayer : public Component {
 public:
  Routine<> IconFunc(std::string tmp);
  // Replaces every icon; the empty name leaves none.
  void Restore(const std::string& file, Vec2 position);

  MaterialPtr imageMaterial;
  Handle<Object> icon;  // the newest, which is the one that a tag hides

 private:
  Image& AddIcon();
};

}  // namespace orchard
