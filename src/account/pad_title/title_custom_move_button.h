// The pad title's list of entries.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class TitleCustomMoveButton : public Component {
 public:
  // Where the highlights of the first entries slide to when they lose the focus.
  static constexpr Vec2 kSlideAway[] = {{-223, 202}, {-205, 150}, {-183, 78}, {-123, 0}};

  // It is kept from visit to visit.
  static inline int focus = 0;

  // For each entry: its highlighted look, its plain look and its screen.
  std::vector<Handle<Object>> on;
  std::vector<Handle<Object>> off;
  std::vector<std::string> nextscene;
  // The panel that the title opens with afterwards.
  std::string returnUIName;
  std::string returnShowType;

  void Choose(int entry);

 private:
  void OnStart() override { Highlight(); }
  void OnUpdate() override;

  void MoveFocus(int entry);
  void Highlight() const;

  int time_ = 0;
  bool changescene_ = false;
};

}  // namespace orchard
