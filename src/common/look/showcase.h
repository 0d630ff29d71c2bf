// What the trade shop and the gacha share: the residents' tabs over a strip of picture cards.
#pragma once

#include "ui/paging/tab_manager.h"

namespace orchard {

struct Showcase {
  // The room between the bars.
  Object& page;
  TabManager& tabs;
  MyScroll& strip;
  // Hidden; for an empty strip.
  Object& comingSoon;
};

// The strip ends this far below the top of the page.
constexpr float kShowcaseBottom = 640;

// Hidden; it stands in for a strip without cards.
Object& ComingSoonCard(Object& page, std::string words, const Placement& place);
// The backdrop follows the chosen resident; `time` is "", "_evening" or "_night".
Showcase BuildShowcase(Object& screen, std::string time, bool withAll);
void AddShowcaseCard(MyScroll& strip, std::string_view picturePath, const std::string& title, const std::string& text);
// Shows the cards that were added, from page `no`.
void TurnTo(MyScroll& strip, int no);

}  // namespace orchard
