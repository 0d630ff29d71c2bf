/*
 * Builds the pieces of the story screens from kit shapes and returns references to the texts,
 * buttons and pictures that callers fill in later. Cards share one paper and one kind of medal,
 * and take their accent from the kind of points or the route. Two components go on working after
 * the build: one loads a picture when its object starts, the other reads a gate card's labels on
 * each update, so callers only write the numbers as text.
 */
#include "common/look/story_look.h"

#include "common/look/residents.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/layout.h"
#include "ui/effects/sparkles.h"

namespace orchard {
namespace {

constexpr Caption kHeld{"現在", "You have", "Du hast", "Vous avez"};
constexpr Caption kRequired{"必要", "Needed", "Benötigt", "Requis"};

constexpr float kEdge = 24;

// Holds just the resource's name until OnStart, so building a screen does not load the picture. It
// needs an Image on the same object, which is why LatePicture makes the picture first.
class LoadWhenShown : public Component {
 public:
  explicit LoadWhenShown(std::string resource) : resource_(std::move(resource)) {}

 private:
  void OnStart() override { Owner().Get<Image>()->sprite = resources::Sprite(resource_); }

  std::string resource_;
};

// Fills a bar by the share that one label's number is of another's. Nothing required is a full bar, and a requirement
// that is not known an empty one, as its gate stays shut.
class ShareOfNumbers : public Component {
 public:
  ShareOfNumbers(Text& part, Text& whole) : part_(part), whole_(whole) {}

 private:
  void OnUpdate() override {
    // Text that is not a number leaves the requirement unknown, while unreadable points held count
    // as 0.
    const std::optional<float> whole = ParseFloat(whole_->text);
    const float part = ParseFloat(part_->text).value_or(0);
    // The test for more than 0 comes before the division, so a requirement of 0 never divides.
    // With 30 held of 120 the share is 0.25.
    Owner().Get<kit::ProgressBar>()->share = !whole ? 0 : *whole > 0 ? part / *whole : 1;
  }

  Handle<Text> part_;
  Handle<Text> whole_;
};

// The icon is sized from `place.size`, 55 percent of it: a medal of 80 by 80 gets an icon of 44 by
// 44. So `place` must carry a size of its own instead of stretching with the parent.
Object& Medal(Object& parent, const kit::Emblem& emblem, const Placement& place) {
  Object& medal = kit::Shape(parent, "Medal", place, emblem.color, {.radius = kit::kRound, .shadow = true}).Owner();
  kit::Border(medal, kWhite.WithAlpha(0.6f), 5, kit::kRound, 1.5f);
  kit::Icon(medal, "Icon", emblem.icon, at::Size(place.size.x * 0.55f, place.size.y * 0.55f), kWhite);
  return medal;
}

// `x` counts from the middle of the card, so -190 and 190 set two figures symmetrically around a
// medal. The column's name gets a suffix, which leaves the plain name to the number itself.
Text& Figure(Object& card, std::string name, const Caption& caption, float x, Color color) {
  Object& column = card.AddChild(name + "Column", at::Point({0.5f, 1}, {x, -150}, {220, 112}));
  kit::Label(column, "Caption", caption, at::Top(0, 36), kit::kNote.Centred());
  return kit::Label(column, std::move(name), "", at::Bottom(0, 80), kit::kDisplay.Sized(60).In(color));
}

}  // namespace

Placement FigurePlaceOn(const Object& page) {
  constexpr float kHeightBetweenBars = 1280 - kit::kHeaderHeight - kit::kFooterHeight;
  // Moving the top by half the difference in height keeps the portrait at the same distance from
  // the page's middle. On a page 100 taller than the room between the bars, the top is 50 - 8 = 42
  // below the page's edge. The page must already have its size.
  return FigurePlace(0, (page.ActualSize().y - kHeightBetweenBars) / 2 - 8);
}

std::string PlaceOf(int character, std::string_view light) {
  return "backdrop/" + ResidentOf(character).place + std::string(light);
}

Image& LatePicture(Object& parent, std::string name, std::string resource, const Placement& place, Image::Fit fit) {
  Image& picture = kit::Picture(parent, std::move(name), SpritePtr(), place, fit);
  picture.Owner().Add<LoadWhenShown>(std::move(resource));
  return picture;
}

Object& LetterCard(Object& parent, std::string name, const Placement& place) {
  Object& card = kit::Card(parent, std::move(name), place);
  kit::Border(card, kit::kGold.WithAlpha(0.6f), 8, 14, 1.5f);
  return card;
}

Text& Ribbon(Object& card, const kit::Words& words, Color color, float width) {
  // The band is 56 high and starts 28 above the card, so the card's edge runs through its middle.
  Object& band =
      kit::Shape(card, "Ribbon", at::TopCentre(-28, width, 56), color, {.radius = kit::kRound, .shadow = true}).Owner();
  kit::Border(band, kWhite.WithAlpha(0.5f), 4, kit::kRound, 1.5f);
  return kit::Label(band, "Label", words, at::Fill(20, 2, 20, 4), kit::kHeading.Sized(28).In(kWhite).Centred());
}

GateCard BuildGateCard(Object& page, const kit::Words& title, const kit::Words& message, const PointKind& kind) {
  const Color color = kind.emblem.color;
  Object& card = LetterCard(page, "Gate", at::Bottom(kEdge, kGateCardHeight, kEdge));
  Ribbon(card, title, color, 440);
  // The offsets down the card depend on each other: the message ends at 44 + 96 = 140, the medal
  // spans 148 to 228, the kind's name 232 to 266 and the bar 282 to 298. A taller message means
  // moving all that follows, and perhaps raising kGateCardHeight.
  Text& words = kit::Label(card, "Message", message, at::Top(44, 96, 40), kit::kBody.Centred());
  Text& held = Figure(card, "Held", kHeld, -190, color);
  Text& required = Figure(card, "Required", kRequired, 190, kit::kInk);
  Medal(card, kind.emblem, at::TopCentre(148, 80, 80));
  kit::Label(card, "Kind", kind.name, at::TopCentre(232, 180, 34), kit::kStrong.Sized(24).In(color).Centred());
  // The bar is handed the labels themselves, so they are built before it. A changed text reaches
  // the bar on the next update, with no call from the screen.
  kit::Progress(card, "Progress", at::Top(282, 16, 56), color).Owner().Add<ShareOfNumbers>(held, required);
  Object& buttons = kit::Row(card, "Buttons", at::Bottom(kit::kMargin, kit::kTouch, kit::kMargin));
  buttons.Get<RowLayout>()->shareLength = true;
  return {card, words, held, required, buttons};
}

RouteCard BuildRouteCard(Object& page, bool happy, const RouteCardOptions& options) {
  // Two cards and an edge of 24 on either side take 2 * 328 + 2 * 24 = 704, so a page must be
  // wider than that to leave a gap between them.
  constexpr float kWidth = 328;
  const Color color = happy ? kit::kBlossom : kit::kTickets.color;
  Object& card = LetterCard(page, happy ? "Happy" : "Normal",
                            (happy ? at::BottomLeft : at::BottomRight)(kEdge, kEdge, kWidth, kRouteCardHeight));
  if (happy) card.Get<Image>()->color = Lerp(kit::kPaper, kit::kPetal, 0.6f);
  Medal(card, {happy ? "favorite" : "local_florist", color}, at::TopCentre(-28, 72, 72));
  kit::Label(card, "Title", options.title, at::Top(50, 52, 20), kit::kTitle.Sized(32).In(color));
  kit::Label(card, "Detail", options.detail, at::Top(102, 84, 24), kit::kNote.Centred());
  kit::Label(card, "Caption", kRequired, at::TopLeft(36, 200, 120, 48), kit::kNote);
  Text& required = kit::Amount(card, "Required", options.kind.emblem, at::TopRight(32, 200, 136, 48));

  const Placement foot = at::Bottom(kEdge, kit::kTouch, 20);
  return {card, required,
          kit::PrimaryButton(card, "Read", kReadOn, options.read, foot, {.icon = "auto_stories", .color = color}),
          kit::SecondaryButton(card, "Refill", kRefillWithGems, options.refill, foot, {.icon = kit::kGems.icon})};
}

Text& BuildHeldPoints(Object& page, const PointKind& kind) {
  // The pill starts 24 + 376 + 44 = 444 above the page's foot. The medals of the route cards rise
  // 28 above their cards, which leaves 16 between them and the pill.
  const Placement place = at::BottomCentre(kEdge + kRouteCardHeight + 44, 400, 68);
  Object& pill = kit::Shape(page, "Points", place, kit::kPaper, {.radius = kit::kRound, .shadow = true}).Owner();
  Medal(pill, kind.emblem, at::MiddleLeft(8, 52, 52));
  kit::Label(pill, "Kind", kind.name, at::Fill(76, 0, 140, 0), kit::kStrong);
  return kit::Label(pill, "Held", "", at::MiddleRight(32, 120, 60),
                    kit::kTitle.Sized(40).In(kind.emblem.color).Right());
}

Image& Keepsake(Object& parent, std::string name, Vec2 fromTopCentre, float scale, float degrees) {
  Image& picture = kit::Picture(parent, "Picture", SpritePtr(), at::Size(540, 450));
  picture.cornerRadius = 6;
  // Callers count `y` downwards from the top edge, but positions grow upwards, hence the minus.
  // The mount is 36 larger each way than the picture, a white rim of 18 all round.
  const Placement place = at::Point({0.5f, 1}, {fromTopCentre.x, -fromTopCentre.y}, {576, 486});
  Object& mount = kit::Shape(parent, std::move(name), place, kWhite, {.radius = 10, .shadow = true}).Owner();
  mount.scale = {scale, scale};
  mount.rotation.z = degrees;
  // The picture joins the mount before the medal is added, so the medal is the later child and can
  // overlap the corner. Both follow the mount's scale and tilt.
  picture.Owner().SetParent(mount);
  Medal(mount, kit::kHearts, at::TopRight(-20, -20, 72, 72));
  return picture;
}

void BuildAnnouncement(Object& screen, const kit::Emblem& medal, const kit::Words& title, const kit::Words& message,
                       kit::Action close) {
  const auto popUp = kit::PopUp(screen, "Announcement", title, {.size = {608, 480}});
  // The cancel button gets a copy of the action; the visible button takes the original by move at
  // the end, after which `close` must not be used here.
  popUp.root.Get<FocusTrap>()->onCancel = close;
  // The medal reaches 64 below the panel's top edge, so the title is moved down to make room for
  // it.
  popUp.title.Owner().position.y -= 56;
  popUp.title.fontSize = 44;
  popUp.title.color = medal.color;
  Object& disc = Medal(popUp.panel, medal, at::TopCentre(-64, 128, 128));
  for (const float side : {-130.f, 130.f}) BuildSparkleBurst(disc, {side, 20});
  kit::Label(popUp, "Message", message, at::Fill(48, 64, 48, 0), kit::kBody.Centred());
  kit::PrimaryButton(popUp.footer, "Close", caption::ok, std::move(close), kit::kButtonSize, {.color = medal.color});
}

}  // namespace orchard
