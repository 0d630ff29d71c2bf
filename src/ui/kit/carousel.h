// A row of pages to swipe through.
#pragma once

#include "ui/kit/theme.h"
#include "ui/paging/my_scroll.h"

namespace orchard::kit {

struct CarouselOptions {
  // How many entries show side by side.
  int visible = 1;
  // Between entries; half of it lies at each side.
  float spacing = 2 * kMargin;
  // The buttons "Previous" and "Next".
  bool arrows = true;
  // They take the lowest 40 units.
  bool dots = true;
  bool loop = false;
};

// Entries are added to `*carousel.Content`, which gives them their size. The last page and the dots follow their
// number.
MyScroll& Carousel(Object& parent, std::string name, const Placement& place, const CarouselOptions& options = {});

}  // namespace orchard::kit
