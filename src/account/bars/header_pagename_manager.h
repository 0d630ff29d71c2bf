// Tells the player where they are: the page's name plate, and its description as a ticker.
#pragma once

#include "engine/text/text.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {

class HeaderPagenameManager : public Component {
 public:
  // Only the first ever switches to the name-only layout.
  enum class Type { Type_A, Type_B };

  Type type = Type::Type_A;
  Handle<Object> statusUI;
  Handle<Object> pageNameUI;
  Handle<Object> pagenameOnlyUI;
  Handle<Text> pageDescription;
  Handle<ScrollView> scrollRect;
  // Has a child for each page plate, under the plate's name. It moves into whichever layout shows.
  Handle<Object> plates;
  // Takes the place of a plate on a page that has none.
  Handle<Object> blankPlate;

  // False at home, which has the status line alone.
  bool CheckPageNameUIShow(std::string_view screen);
  void CheckPageNameShow(std::string_view screen);
  void SetPageDescription(std::string text);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Follow(std::string_view screen);
  float TickerStep() const;

  // Below 0 the ticker rests at its start, and above 1 at its end.
  float countf_ = 0;
};

}  // namespace orchard
