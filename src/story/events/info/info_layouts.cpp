/*
 * Builds the screen with the player's progress and the one with the event's help. The first hands
 * its texts and carousel to an EventData component, which fills them in. The second needs no event
 * component, as its topics are ready in the system texts.
 */
#include "story/events/info/info_layouts.h"

#include "common/look/pop_ups.h"
#include "core/system_text_manager.h"
#include "story/events/event_look.h"
#include "story/events/info/event_data.h"
#include "ui/help/help_topics.h"

namespace orchard {
namespace {

constexpr Caption kDataTitle{"イベントデータ", "Your event", "Dein Event", "Votre événement"};
constexpr Caption kRoute{"選択中のルート", "Your route", "Deine Route", "Votre route"};
constexpr Caption kLeave{"イベントをやめる", "Leave the event", "Event verlassen", "Quitter l’événement"};
constexpr Caption kLeaveNow{"やめる", "Leave", "Verlassen", "Quitter"};

// Makes both the question before leaving and the button in `row` that opens it. The pop-up is kept
// and shown again rather than built at each press.
void BuildLeavePopUp(Object& screen, Object& row, EventData& data) {
  const auto popUp = KeptPopUp(screen, "LeaveEvent", kLeave, {624, 480});
  // Taken out as a reference because the opening action outlives `popUp`, which is a local of this
  // function.
  Object& root = popUp.root;
  // Empty here; EventData puts the question's words in when it starts.
  data.eventEndText = kit::Label(popUp, "Text", "", at::Fill(40, 8, 40, 8), kit::kBody.Centred());
  kit::SecondaryButton(popUp.footer, "Cancel", caption::cancel, Closing(popUp), kit::kButtonSize,
                       {.sound = kit::Sound::kNone});
  // Only this button leaves the event; the one in the row merely opens the question.
  kit::PrimaryButton(popUp.footer, "Confirm", kLeaveNow, [&] { data.EventEnd(); });
  kit::SecondaryButton(row, "Leave", kLeave, [&] { root.SetActive(true); }, kit::kButtonSize, {.color = kit::kBlossom});
}

}  // namespace

void BuildEventData(Object& screen) {
  Object& page = EventPage(screen, kDataTitle, go::Back(screen, "EventMain"));
  auto& data = screen.Add<EventData>();
  Object& routes = LetterCard(page, "RouteCard", at::Top(24, 440, kit::kMargin));
  // The carousel ends at 24 + 328 = 352, just where the progress row begins.
  data.carousel = AddPictureCarousel(routes, "Routes", at::Top(24, 328));
  data.progressText = AddFact(routes, "Progress", kProgressEmblem, kProgressCaption, 352);

  // The route card ends at 24 + 440 = 464, and 32 more gives 496. In the same way this card ends
  // at 800 and the buttons follow at 832.
  Object& mine = LetterCard(page, "Mine", at::Top(496, 304, kit::kMargin));
  data.routeText = AddFact(mine, "Route", kit::kHearts, kRoute, 32);
  data.pointText = AddFact(mine, "Points", kTrustPoints.emblem, kTrustPoints.name, 96);
  // Refills the mission points, the same count that the row above shows.
  kit::PrimaryButton(mine, "Refill", kRefillWithGems, [&] { data.AddPoint(); }, at::BottomCentre(32, 440, kit::kTouch),
                     {.icon = kit::kGems.icon});

  Object& row = kit::Row(page, "Buttons", at::Top(832, kit::kTouch, kit::kMargin));
  kit::SecondaryButton(row, "Album", kAlbumCaption, [&] { data.GoScenarioAlbum(); }, kit::kButtonSize,
                       {.icon = "auto_stories"});
  // Called last, so that its button follows the album's in the row.
  BuildLeavePopUp(screen, row, data);
}

void BuildEventFAQ(Object& screen) {
  Object& page = kit::Page(screen, kFestivalEvening);
  AddEventBanner(page);
  const SystemTextItem_EventFAQ& texts = SystemTextManager::systemTextJson.eventfaq;
  // Each topic is a name, an icon and its text. The list starts 248 below the page's top to leave
  // room for the banner.
  BuildHelpTopics(page, at::Fill(0, 248, 0, 0),
                  {{"whatIsAnEvent", "celebration", texts.whatIsAnEvent},
                   {"aboutConsumptionOfDiamonds", kit::kGems.icon, texts.aboutConsumptionOfDiamonds},
                   {"aboutMission", "flag", texts.aboutMission},
                   {"aboutEventPoint", kTrustPoints.emblem.icon, texts.aboutEventPoint},
                   {"aboutTheEventBenefit", "redeem", texts.aboutTheEventBenefit}});
}

}  // namespace orchard
