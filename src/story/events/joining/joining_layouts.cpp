/*
 * Builds the widgets of the event list and of the route choice and stores handles to them in the
 * component that runs each screen. Each builder adds its component to the screen first, then fills
 * in the fields as the parts are made; the button callbacks hold a reference to that component.
 */
#include "story/events/joining/joining_layouts.h"

#include "common/look/showcase.h"
#include "story/events/event_look.h"
#include "story/events/joining/event_manager.h"
#include "story/events/joining/event_route_manager.h"

namespace orchard {
namespace {

constexpr Caption kCost{"参加に必要なダイヤ", "Gems to join", "Teilnahme kostet", "Diamants requis"};
constexpr Caption kJoin{"参加する", "Join", "Teilnehmen", "Participer"};
constexpr Caption kJoined{"参加中：続きへ", "Continue the event", "Weiter im Event", "Poursuivre l’événement"};
constexpr Caption kRouteTitle{"ルート選択", "Choose a route", "Route wählen", "Choisir une route"};
constexpr Caption kRouteQuestion{"誰と一緒に過ごしますか？", "Who will you go with?", "Mit wem gehst du hin?",
                                 "Avec qui irez-vous ?"};
constexpr Caption kDecide{"このルートにする", "Take this route", "Diese Route nehmen", "Suivre cette route"};

// Shared by the join and the joined button, which therefore cover each other when both are active.
constexpr Placement kMainAction = at::BottomCentre(24, 480, 96);

}  // namespace

void BuildEventList(Object& screen) {
  Object& page = kit::Page(screen, kFestivalEvening);
  // Must stay ahead of CharacterTabs, which creates the tab manager that this component has to
  // precede.
  auto& events = screen.Add<EventManager>();
  events.tabManager =
      kit::CharacterTabs(kit::Card(page, "TabCard", at::Top(kit::kGap, 120, kit::kMargin)), "Tabs", {}, at::Fill(8));
  events.carousel = AddPictureCarousel(page, "Events", at::Top(140, 400), 48);
  events.commingSoonText = ComingSoonCard(page, "Under Construction", at::Top(152, 336, kit::kMargin));

  Object& card = LetterCard(page, "Details", at::Top(528, 312, kit::kMargin));
  events.descriptionText = kit::Label(card, "Description", "", at::Top(16, 108, 40), kit::kBody.Sized(24));
  // The description ends at 16 + 108 = 124, where this row starts; the rows then follow in steps
  // of 56, at 180 and 236.
  events.needCoinText = AddFact(card, "Cost", kit::kGems, kCost, 124);
  events.progressText = AddFact(card, "Progress", kProgressEmblem, kProgressCaption, 180);
  events.limitText = AddFact(card, "Limit", {"schedule", kit::kLeaf}, "", 236);

  events.joinButton =
      kit::PrimaryButton(page, "Join", kJoin, [&] { events.JoinEvent(); }, kMainAction, {.icon = "celebration"});
  events.joiningButton =
      kit::PrimaryButton(page, "Joined", kJoined, [&] { events.GoEventMain(); }, kMainAction, {.color = kit::kLeaf});
}

void BuildEventRoute(Object& screen) {
  Object& page = EventPage(screen, kRouteTitle, go::To(screen, "Event"));
  auto& routes = screen.Add<EventRouteManager>();
  AddEventBanner(page);

  Object& card = LetterCard(page, "Choice", at::Top(272, 616, kit::kMargin));
  Ribbon(card, kRouteQuestion, kit::kBlossom, 480);
  routes.tabManager = kit::CharacterTabs(card, "Tabs", {}, at::Top(56, 104, 16));
  routes.carousel = AddPictureCarousel(card, "Routes", at::Top(176, 328), 56);
  routes.progressText = AddFact(card, "Progress", kProgressEmblem, kProgressCaption, 512);
  // SetScoreText switches this parent object on and off, so more than the bare number disappears
  // when no route is in view.
  routes.progress = routes.progressText->Owner().Parent();

  routes.decideButton = kit::PrimaryButton(page, "Decide", kDecide, [&] { routes.DecideRoute(); }, kMainAction);
}

}  // namespace orchard
