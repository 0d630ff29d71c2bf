// The screen after a route's ending: the cleared stage, and what it gave.
#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class EventRewardItemScript : public Component {
 public:
  Handle<Text> titleText;
  Handle<Text> DescriptionText;
  Handle<Image> itemIcon;

  // From the interface atlas, else from the banner bundles.
  void SetItemIcon(const std::string& filename);
};

class EventEndingAfter : public Component {
 public:
  std::function<EventRewardItemScript&()> addCell;
  Handle<Object> itemSpace;
  // The message goes to the first when the ending gave something, else to the second. Either may be absent.
  Handle<Text> clearText;
  Handle<Text> clearText2;
  Handle<Button> presentBoxButton;
  Handle<Button> scenarioCheckButton;

  void ChangeSceneScenarioAlbum();

 private:
  void OnStart() override;

  void CreateItemList();
  void AddPresentCell(const std::string& presentID);
  void AddReadableRouteCell(const std::string& thumbnail);
  void InitClearText();
};

}  // namespace orchard
