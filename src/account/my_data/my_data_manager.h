// Lists who the player is, and how far they are with each resident.
#pragma once

#include <vector>

#include "engine/text/text.h"

namespace orchard {

class MyDataManager : public Component {
 public:
  Handle<Text> userNameText;
  Handle<Text> idText;
  Handle<Text> birthDayText;
  // In the order of the character list, without its common entry.
  std::vector<Handle<Text>> charaTexts;

 private:
  void OnCreate() override;
};

}  // namespace orchard
