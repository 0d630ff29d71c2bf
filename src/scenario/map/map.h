// The screen "Map": one press picks a place, a second goes there.
#pragma once

#include <string>
#include <vector>

#include "assets/panels/common_ui.h"
#include "engine/toolkit/control.h"

namespace orchard {

class Map : public Component {
 public:
  struct MapDataSelectPoint {
    Handle<Button> button;
    Handle<Image> charaIcon;
    Handle<Object> supIconObj;
  };
  struct MapDataItem {
    Handle<Object> obj;
    std::vector<MapDataSelectPoint> selectPoints;
  };

  std::vector<MapDataItem> items;
  std::vector<SpritePtr> iconSprites;
  Handle<Object> pickHint;
  Handle<Object> confirmBar;   // shown while a place is picked
  Handle<Object> leaveButton;  // shown when the script offered no place that this map has
  Handle<CommonUI> commonUI_show;
  Handle<CommonUI> commonUI_hide;  // fades out and loads "Main"

  void Decide(std::string scenario);
  void Confirm() { Decide(picked_); }
  void Cancel();

 private:
  void OnStart() override { Init(); }
  void OnUpdate() override;

  void Init();
  void Offer(const MapDataItem& map);
  void ShowButton();
  void HideButton();

  std::vector<Handle<Button>> buttonList;
  int decideCount = 0;
  std::string picked_;
};

}  // namespace orchard
