// The pieces that the story and event screens are made of: a resident in a place, gates, route cards and announcements.
#pragma once

#include "ui/kit/kit.h"

namespace orchard {

// Where a portrait of 640 by 1120 stands on a screen, below the header.
constexpr Placement FigurePlace(float x = 0, float top = 168) { return at::Point({0.5f, 1}, {x, -top}, {640, 1120}); }
// The same on a page, between the bars or under a title of its own.
Placement FigurePlaceOn(const Object& page);
// "backdrop/<the resident's place><light>", where `light` is "", "_evening" or "_night".
std::string PlaceOf(int character, std::string_view light = "");
// A built-in picture that is loaded only when it is first shown.
Image& LatePicture(Object& parent, std::string name, std::string resource, const Placement& place,
                   Image::Fit fit = Image::Fit::kContain);

// A sheet of letter paper with a gold edge.
Object& LetterCard(Object& parent, std::string name, const Placement& place);
// A coloured heading that straddles the top edge of `card`.
Text& Ribbon(Object& card, const kit::Words& words, Color color, float width = 360);

// A kind of points, with its name.
struct PointKind {
  kit::Emblem emblem;
  Caption name;
};
constexpr PointKind kAffectionPoints{kit::kAffection, {"好感度", "Affection", "Zuneigung", "Affection"}};
constexpr PointKind kTrustPoints{kit::kTrust, {"信頼度", "Trust", "Vertrauen", "Confiance"}};
constexpr Caption kRefillWithGems{"ダイヤで補う", "Use gems", "Auffüllen", "Compléter"};
constexpr Caption kReadOn{"読む", "Read", "Lesen", "Lire"};
// A gate's word, once he is fond enough of the player, in place of what it asks for.
constexpr Caption kAffectionMet{"好感度が足りています。\n続きを読むことができます。",
                                "He is fond enough of you now. Read on!", "Er hat dich jetzt gern genug. Lies weiter!",
                                "Il tient assez à vous désormais. Lisez la suite !"};

// A card at the foot of a page that sets the points held against those required. Its bar follows the two numbers.
struct GateCard {
  Object& root;
  Text& message;
  Text& held;
  Text& required;
  // A row whose buttons share its width.
  Object& buttons;
};
constexpr float kGateCardHeight = 448;
GateCard BuildGateCard(Object& page, const kit::Words& title, const kit::Words& message, const PointKind& kind);

// One of two routes or endings. Its two buttons, "Read" and "Refill", lie in one place: show one of them.
struct RouteCard {
  Object& root;
  Text& required;
  Button& read;
  Button& refill;
};
struct RouteCardOptions {
  kit::Words title;
  kit::Words detail;
  PointKind kind = kAffectionPoints;
  kit::Action read;
  kit::Action refill;
};
constexpr float kRouteCardHeight = 376;
// The cards "Happy" and "Normal" stand side by side at the foot of the page.
RouteCard BuildRouteCard(Object& page, bool happy, const RouteCardOptions& options);
// The number "Held" on a pill, just above those cards.
Text& BuildHeldPoints(Object& page, const PointKind& kind);

// A picture in a white mount, a little askew. Sprites of 540 by 450 fill it; `scale` sizes the whole.
Image& Keepsake(Object& parent, std::string name, Vec2 fromTopCentre, float scale, float degrees);

// Dims everything for a short announcement with a medal. Its button is "Close".
void BuildAnnouncement(Object& screen, const kit::Emblem& medal, const kit::Words& title, const kit::Words& message,
                       kit::Action close);

}  // namespace orchard
