// A cursor that the pad moves up and down a fixed list of items.
#pragma once

#include "engine/graphics/image.h"

namespace orchard {

class ChangeCur : public Component {
 public:
  // One cursor mark an item.
  std::vector<Handle<Object>> _curobject;
  // Each item's label in its focused and its plain look; may be empty.
  std::vector<Handle<Object>> _onText;
  std::vector<Handle<Object>> _offText;
  // Explains the focused item; may be absent.
  Handle<Image> setumei_mage;
  std::vector<SpritePtr> setumei_image_sprites;
  int firstfocus = 0;
  // Each enabling takes over that cursor's focus.
  bool inheritance = false;
  Handle<ChangeCur> inheritanceChangeCur;

  int GetFocus() const { return focus_ < 0 ? firstfocus : focus_; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void MoveTo(int item);

  int focus_ = -1;
  // Frames since the last direction.
  int time_ = 0;
};

}  // namespace orchard
