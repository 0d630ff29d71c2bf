// The lowest picture of the stage: a place at a time of day, a named picture or a plain colour.
#pragma once

#include "stage/layers/picture_layer.h"
#include "stage/script/stage_table.h"

namespace orchard {

class Background : public Component {
 public:
  // `places` are the files of the stage names in the line.
  Routine<> BGFunc(std::string tmp, std::vector<std::string> places);
  // At once; the empty value clears.
  void Restore(const std::string& value, const std::string& time);
  // The next tag loads its picture even when that was the last one shown.
  void Clear();

  Handle<PictureLayer> layer;
  std::string stagetime{kInitialStageTime};

 private:
  // Puts a file or a colour fill on the layer, transparent. False when it shows already or is malformed. A missing
  // picture is told to the author only where `played`: a picture carried over from lines that a play passed by was
  // never the lines' own doing.
  bool Change(const std::string& value, bool played = true);
  Routine<> FadeIn();

  std::string prevBGFileName;
};

}  // namespace orchard
