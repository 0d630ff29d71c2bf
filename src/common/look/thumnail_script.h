// The picture, cleared mark and caption of a list's cell.
#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace orchard {

class ThumnailScript : public Component {
 public:
  Handle<Image> thumnail;
  Handle<Image> clearIcon;
  Handle<Text> text;

  // A name in the banner bundles, without extension. The picture stays as it is when they lack it.
  void SetThumnailImage(const std::string& filename);
  void SetClearIcon() { clearIcon->Owner().SetActive(true); }
  void SetText(std::string caption) { text->text = std::move(caption); }
};

// A card with "Picture", the hidden mark "Cleared" and, unless `captionHeight` is 0, room for "Caption" at its foot.
// `kit::MakeButton` on its owner makes it a button.
ThumnailScript& AddThumbnailCell(Object& parent, std::string name, const Placement& place, float captionHeight = 64);

}  // namespace orchard
