// The pictures over the characters: the event still, the effect's colour and the cut-ins.
#pragma once

#include <array>

#include "stage/layers/picture_layer.h"
#include "stage/stage_picture.h"

namespace orchard {

class Overlays : public Component {
 public:
  Routine<> EVFunc(std::string tmp);
  Routine<> EFFunc(std::string tmp);
  Routine<> CutInFunc(std::string tmp);

  void Restore(const StagePicture& picture);
  // The effect stays.
  void ClearStillAndCutIns();

  Handle<PictureLayer> still;
  Handle<PictureLayer> effect;
  std::array<Handle<PictureLayer>, kCutInLayers> cutinlayer;
};

}  // namespace orchard
