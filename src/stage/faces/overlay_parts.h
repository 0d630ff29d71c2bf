// The parts of a face that have one sprite at a time: the blush, and the layers that make up a minor character's face.
#pragma once

#include <vector>

#include "engine/storage/atlas.h"
#include "stage/faces/change_face.h"

namespace orchard {

class ChangeCheek : public FacePart {
 public:
  void Refresh() override;

  bool _base = false;  // shows the sprite of its own number
  bool _copy = false;  // shows what the "cheek" of the object three levels up shows
  SpritePtr cheek_00;
  SpritePtr cheek_01;
  int cheek_range = 0;  // any number but 0 and 1 keeps the sprite

 protected:
  void OnLateUpdate() override { Mirror(); }

 private:
  void Mirror();
};

// One sprite for each expression: from `parts` or, while that is empty, by the names in `parts2`.
class ChangeEXTRAParts : public FacePart {
 public:
  void Refresh() override;

  std::vector<SpritePtr> parts;
  std::vector<std::string> parts2;
  SpritePtr NoneSprite;  // for an expression without a sprite
  // Without a file name, the atlas follows from the name of `parentObj` or of the object six levels up.
  std::string spriteAtlasFileName;
  Handle<Object> parentObj;

 protected:
  void OnCreate() override;

 private:
  SpritePtr FindSprite(const std::string& name) const;

  AtlasPtr spriteatlas;
};

// Marks a template as a character's; it does nothing.
class BstupCreate : public Component {};

}  // namespace orchard
