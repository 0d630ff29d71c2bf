// The pieces that the albums and galleries are made of.
#pragma once

#include "ui/kit/kit.h"

namespace orchard {

// The picture of a still that has not been seen.
inline constexpr const char* kLockedStill = "ui/locked_still";
constexpr Vec2 kThumbnailSize{300, 400};
constexpr Vec2 kMountSize{320, 420};
constexpr float kAlbumRowHeight = 96;

// A backdrop of the resident's place, with the resident standing at its lower right.
class ResidentScene : public Component {
 public:
  Handle<Image> backdrop;
  Handle<Image> figure;
  // When set, the resident steps aside while this list is long enough to cover his face.
  Handle<ScrollView> list;

  // Tab 0 is the first resident; the tab after the last one shows the house alone.
  void ShowTab(int tab);

 private:
  void OnLateUpdate() override;
};

// For a screen that has a backdrop. The figure's head begins `top` below the top of the screen.
ResidentScene& AddResidentScene(Object& screen, float top);

struct AlbumRow {
  std::string text;
  std::string_view icon;
  Color accent = kit::kBlossom;
  bool locked = false;
  bool unread = false;
  // At the right end.
  std::string_view hint;
};

// The card "Button", with its words "Text" and its unread mark "Icon". It makes no sound of its own.
Button& BuildAlbumRow(Object& entry, const AlbumRow& row, kit::Action action);

// A white mount that is the button "Button". Returns its picture, which shows the locked look.
Image& BuildMountedStill(Object& holder, kit::Action action);

// Words on a pill of paper, readable over any backdrop.
Text& BuildNotice(Object& parent, std::string name, const kit::Words& words, const Placement& place);

}  // namespace orchard
