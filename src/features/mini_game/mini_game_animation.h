// The picture behind a random game's result: the place, and how the resident took it.
#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/object.h"

namespace orchard {

class MiniGameAnimation : public Component {
 public:
  // By place; each entry lists pictures, separated by ";", of which one is drawn.
  struct CharaData {
    std::vector<std::string> win;
    std::vector<std::string> draw;
    std::vector<std::string> lose;
  };

  Handle<Image> image_bg;
  std::vector<std::string> bgFiles;
  Handle<Image> image_chara;
  // By character number, from 1.
  std::vector<CharaData> charaData;
  Handle<Object> obj_excellent;
  Handle<Object> obj_great;
  Handle<Object> obj_nice;

  void Init();

 private:
  void OnStart() override { Init(); }
  void ShowReaction(Object& verdict, std::vector<std::string> CharaData::* pictures);
};

}  // namespace orchard
