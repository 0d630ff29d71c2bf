// Rows, columns, scrolling lists and their cells.
#pragma once

#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/captions.h"

namespace orchard::kit {

// Centres its children side by side.
Object& Row(Object& parent, std::string name, const Placement& place, float spacing = kGap);
// Stacks its children from the top, each as wide as itself.
Object& Column(Object& parent, std::string name, const Placement& place, float spacing = kGap);
Object& Grid(Object& parent, std::string name, const Placement& place, Vec2 cell, float spacing = kGap);

struct ListOptions {
  float spacing = kGap;
  // Inside the list, so that the cells' shadows are not cut off.
  Insets padding{kMargin, kGap, kMargin, kGap};
  // When set, a grid of cells of this size instead of a column.
  std::optional<Vec2> cell;
  // Shown while there is no entry.
  std::optional<Caption> empty = caption::nothingYet;
};

// Entries are added to `*list.content`, the object "Viewport/Content".
ScrollView& List(Object& parent, std::string name, const Placement& place = at::Fill(),
                 const ListOptions& options = {});
// A text of any length that scrolls; `GetAbove<ScrollView>()` finds its view.
Text& ScrollText(Object& parent, std::string name, const Words& words, const Placement& place,
                 const Style& style = kBody);
ScrollBar& VerticalBar(Object& parent, std::string name, const Placement& place);

// The usual entry of a list: a picture, a title over a line of detail, and room on the right.
struct CellParts {
  Object& root;
  Image& picture;
  Text& title;
  Text& detail;
  Object& side;
};

struct CellOptions {
  float height = 136;
  float pictureWidth = 104;  // 0 hides it
  float sideWidth = 0;
  // When set, the whole cell is a button.
  Action action;
};

CellParts Cell(Object& content, std::string name, const CellOptions& options = {});

}  // namespace orchard::kit
