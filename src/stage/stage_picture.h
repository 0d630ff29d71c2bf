// All that the stage shows and remembers, as plain values. A fast-forward fills one and hands it to the stage.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "stage/script/cast.h"
#include "stage/script/stage_table.h"

namespace orchard {

constexpr int kCutInLayers = 4;

struct CharaRecord {
  Look look;
  int x = 0;
  int y = 0;
  int face = 0;
  int cheek = 0;

  bool operator==(const CharaRecord&) const = default;
};

// A picture is a file name, a colour fill as a script writes it, or "#RRGGBB,width,height". Empty is none.
struct StagePicture {
  // By name, also for those who have left, since looks and positions outlast exits.
  std::map<std::string, CharaRecord> characters;
  // The names of those on stage, back to front, the one in the message window included.
  std::vector<std::string> layerlist;
  std::string windowface;  // the `Cast::ObjectName` of the one in the message window

  std::string loadbg;
  std::string stagetime{kInitialStageTime};
  std::string loadcg;
  std::string loadEffect;
  std::array<std::string, kCutInLayers> loadCutin;
  std::string loadIcon;
  Vec2 loadIconPos;
  Vec2 camera;  // the camera layer's position: minus what the tag says

  bool operator==(const StagePicture&) const = default;
};

}  // namespace orchard
