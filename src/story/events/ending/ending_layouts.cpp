/*
 * Builds two screens by creating their widgets and handing them to the component that runs each
 * one. `EventEndRoute` keeps its default type, so only its side-by-side controls are filled in
 * here, and its `UpdateButton` later decides which of them show. `EventEndingAfter` gets a
 * function for making reward cells, since the number of rewards is known only once it starts, and
 * two places for its message.
 */
#include "story/events/ending/ending_layouts.h"

#include "common/look/chapters.h"
#include "common/openers/openers.h"
#include "story/events/ending/event_end_route.h"
#include "story/events/ending/event_ending_after.h"
#include "story/events/event_look.h"

namespace orchard {
namespace {

constexpr Caption kHappyDetail{"想いが届く結末", "Two hearts meet", "Zwei Herzen finden sich",
                               "Deux cœurs se trouvent"};
constexpr Caption kNormalDetail{"穏やかな結末", "A gentle close", "Ein sanfter Ausklang", "Une fin tout en douceur"};
constexpr Caption kAfterTitle{"ルートクリア", "Route complete", "Route geschafft", "Route terminée"};
constexpr Caption kPresents{"プレゼント", "Presents", "Geschenke", "Cadeaux"};
constexpr Caption kGift{"贈りもの", "A gift", "Ein Geschenk", "Un cadeau"};
constexpr Caption kOtherRoute{"ルート選択へ", "Choose a route", "Route wählen", "Choisir une route"};

// The card's refill button starts hidden and becomes the first gain button; `UpdateButton` shows
// it when points are short.
EventEndRoute::EndingControls ControlsOf(const RouteCard& card) {
  card.refill.Owner().SetActive(false);
  return {card.required, card.read.Owner(), {card.refill.Owner()}};
}

// The title starts as the general gift caption, which stays when no details are found for a
// present.
EventRewardItemScript& BuildRewardCell(Object& content) {
  const kit::CellParts parts = kit::Cell(content, "Reward", {.height = 140, .pictureWidth = 112});
  auto& cell = parts.root.Add<EventRewardItemScript>();
  cell.titleText = parts.title;
  cell.titleText->text = kGift.Now();
  cell.DescriptionText = parts.detail;
  cell.itemIcon = parts.picture;
  return cell;
}

}  // namespace

void BuildEventEndRoute(Object& screen) {
  Object& page = kit::Page(screen, kFestivalNight);
  auto& endings = screen.Add<EventEndRoute>();
  AddEventBanner(page, 8, 400);
  // The header has no way back when the hub led here.
  if (!ChangeSceneAsync::CheckExistReturnScene()) {
    kit::IconButton(page, "Return", "arrow_back", go::To(screen, "EventMain"),
                    at::TopLeft(kit::kGap, 24, kit::kTouch, kit::kTouch), {.sound = kit::Sound::kCancel});
  }
  endings.thumnail = AddThumbnailCell(page, "Ending", at::TopCentre(160, 624, 282), 0);
  endings.currentEventPointText = BuildHeldPoints(page, kTrustPoints);

  // `endings` refers to the component on the screen and not to a local object, so the button
  // actions can use it after this function has returned.
  const kit::Action addPoint = [&] { endings.AddPoint(); };
  endings.happy = ControlsOf(
      BuildRouteCard(page, true, {kHappyEnding, kHappyDetail, kTrustPoints, [&] { endings.DecideHappy(); }, addPoint}));
  endings.normal = ControlsOf(BuildRouteCard(
      page, false, {kNormalEnding, kNormalDetail, kTrustPoints, [&] { endings.DecideNormal(); }, addPoint}));
  Button& play = kit::IconButton(page, "MiniGame", "extension", go::To(screen, "MiniGame"),
                                 at::BottomRight(kit::kMargin, kRouteCardHeight + 40, kit::kTouch, kit::kTouch),
                                 {.color = kit::kLeaf});
  // This has to follow the assignment of `endings.happy`, which replaces the whole list of gain
  // buttons. The happy ending then has two, refill and mini-game, and both appear while its points
  // are short; the normal ending has the refill alone.
  endings.happy.gainButtons.emplace_back(play.Owner());
}

void BuildEventEndingAfter(Object& screen) {
  Object& page = EventPage(screen, kAfterTitle, go::To(screen, "EventMain"), kFestivalNight);
  auto& after = screen.Add<EventEndingAfter>();
  AddEventBanner(page, 8, 512);

  Object& rewards = LetterCard(page, "Rewards", at::Bottom(128, 704, kit::kMargin));
  after.itemSpace = rewards;
  kit::Icon(rewards, "Medal", "workspace_premium", at::TopCentre(24, 64, 64), kit::kGold);
  after.clearText = kit::Label(rewards, "Cleared", "", at::Top(88, 88, kit::kMargin), kit::kHeading.Centred());
  kit::Ornament(rewards, at::Top(176, 16, 160));
  const Handle<Object> list = kit::List(rewards, "List", at::Fill(0, 192, 0, 16)).content;
  // The handle is captured by value because the cells are made after this function has ended.
  after.addCell = [list]() -> EventRewardItemScript& { return BuildRewardCell(*list); };
  // This label lies on the page and not inside the rewards card, so it can still be seen when that
  // card is hidden.
  after.clearText2 =
      kit::Outlined(kit::Label(page, "ClearedAlone", "", at::Bottom(144, 120, kit::kMargin), kit::kTitle.In(kWhite)));

  Object& row = kit::Row(page, "Buttons", at::Bottom(kit::kGap, kit::kTouch, kit::kMargin));
  after.presentBoxButton = kit::SecondaryButton(row, "Presents", kPresents, [] { openers::openPresentBox(); },
                                                kit::kButtonSize, {.icon = "redeem"});
  openers::presentBox(after.presentBoxButton->Owner());
  after.scenarioCheckButton =
      kit::SecondaryButton(row, "Album", kAlbumCaption, [&] { after.ChangeSceneScenarioAlbum(); });
  // Hidden until `CreateItemList` finds that the ending gave readable routes but no presents; it
  // then takes the place of the present box button.
  after.scenarioCheckButton->Owner().SetActive(false);
  kit::PrimaryButton(row, "Routes", kOtherRoute, go::To(screen, "EventRoute"));
}

}  // namespace orchard
