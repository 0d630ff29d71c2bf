// How a screen opens a panel, or carries a piece, that another screen folder builds. Screen folders include none of
// each other's files, so these hooks stand below them, and `app/` sets each to the function of the folder that owns it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace orchard {

// Why the gem shop was opened; it chooses the headline.
enum class GemShopType { Normal, Affection, Trust, Mission, Gacha };

enum class RefillType {
  Normal,  // story tickets
  Affection,
  Trust,
  Mission,
  EventAffrction,
  EventMission,
  MiniGame,
  Event,  // only asks whether to pay for joining an event again
};

struct RefillRequest {
  RefillType type = RefillType::Normal;
  // For the two kinds of affection: the points that the next scenario requires.
  int limit = 0;
  // Runs after a refill, just before the panel closes. For `Event`, it runs when the player agrees.
  std::function<void()> onRefilled;
  // For `Event`: its two lines and, unless empty, the caption of its button.
  std::string text;
  std::string text2;
  std::string decideText;
};

namespace openers {

// The gem shop over the active screen, with the headline of `type`, or without one with the headline that it had
// last. The returned pop-up is destroyed when the player closes it.
inline std::function<Object&(std::optional<GemShopType> type)> gemShop;
// The panel that spends gems on a refill, over the active screen; active until it is closed.
inline std::function<Object&(RefillRequest request)> refill;
// The same, ending when the panel has closed: true after a refill, or when the player agreed to `Event`.
inline std::function<Routine<bool>(RefillRequest request)> askRefill;
// Tells the player that a choice made affection grow.
inline std::function<Object&()> gainPopUp;

// The round buttons "Notices", "Presents" and "Share", with what they open. `place` is a square of 88 or more.
inline std::function<Object&(Object& parent, const Placement& place)> noticeButton;
inline std::function<Object&(Object& parent, const Placement& place)> presentButton;
inline std::function<Object&(Object& parent, const Placement& place)> shareButton;
// Gives a button of the screen's own making the present box's badge and the box; its action is `openPresentBox`.
inline std::function<void(Object& button)> presentBox;
inline std::function<void()> openPresentBox;
// The carousels "Banners" and "LinkBanners", scaled to the width of their places.
inline std::function<void(Object& parent, const Placement& scenePlace, const Placement& linkPlace)> banners;

}  // namespace openers

// The gem shop for a player without gems, else the refill panel; `headline` is the shop's, as for `openers::gemShop`.
Object& OfferRefill(RefillRequest request, std::optional<GemShopType> headline = std::nullopt);

}  // namespace orchard
