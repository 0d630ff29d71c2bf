// One item, as the gacha's lists and the trade shop's result show it.
#pragma once

#include "common/look/item_art.h"
#include "engine/toolkit/control.h"

namespace orchard {

class GachaItemScript : public Component {
 public:
  Handle<Image> itemIcon;
  Handle<Text> titleText;
  Handle<Text> subText;
  Handle<Button> button;

  void SetItemImage(std::string_view filename) { itemIcon->sprite = ItemSprite(filename); }
  void SetTitleText(std::string str) { titleText->text = std::move(str); }
  void SetSubText(std::string str) { subText->text = std::move(str); }
};

}  // namespace orchard
