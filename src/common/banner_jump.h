// Where a banner, or a notice's picture link, asked a screen with the residents' tabs to open.
#pragma once

#include <optional>
#include <string>

namespace orchard {

// The place of that id in the character list, whose entry 0 is the common one.
std::optional<int> CharacterNumberOf(const std::string& characterID);
// The tab of the character asked for, else the first. With `isZeroAll`, a tab for everybody comes before the
// residents'.
int BannerTab(bool isZeroAll);
// A request counts once.
void ForgetBannerJump();

}  // namespace orchard
