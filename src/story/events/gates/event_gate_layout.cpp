/*
 * Builds the two gate screens, each from a gate card, the route's figure and the event's banner.
 * Link then hands the card's texts, messages and buttons to the gate component, which switches
 * them every frame. The gate uses these handles without testing them, except for the check button,
 * so Link has to run for each gate.
 */
#include "story/events/gates/event_gate_layout.h"

#include "story/events/event_look.h"
#include "story/events/gates/event_gate.h"

namespace orchard {
namespace {

constexpr Caption kMissionTitle{"イベントミッション", "Event mission", "Event-Mission", "Mission d’événement"};
constexpr Caption kMissionMessage{"続きを読むには、\n信頼度が必要です。", "The next part needs his trust.",
                                  "Der nächste Teil braucht sein Vertrauen.", "La suite demande sa confiance."};
constexpr Caption kAffectionTitle{"好感度チェック", "A little closer", "Ein Stück näher", "Un peu plus près"};
constexpr Caption kAffectionMessage{"続きを読むには、\n好感度が必要です。", "The next part needs his affection.",
                                    "Der nächste Teil braucht seine Zuneigung.", "La suite demande son affection."};

constexpr Caption kMissionMet{"信頼度が足りています。\n続きを読むことができます。",
                              "He trusts you enough now. Read on!", "Er vertraut dir jetzt genug. Lies weiter!",
                              "Il vous fait assez confiance. Lisez la suite !"};

// Gives a gate what both screens have in common. The buttons' actions refer to the gate itself,
// which belongs to the screen, so they stay valid after this function returns.
void Link(EventGate& gate, const GateCard& card, const Caption& met) {
  gate.neededMessage = card.message.Owner();
  // Placed by the needed message's own object, as the gate shows just one of the two at a time.
  gate.metMessage = kit::Label(card.root, "MetMessage", met, card.message.Owner(), kit::kBody.Centred()).Owner();
  gate.requiredValueText = card.required;
  gate.currentValueText = card.held;
  gate.replenishWithGemsButton = kit::PrimaryButton(card.buttons, "Refill", kRefillWithGems, [&] { gate.Replenish(); },
                                                    kit::kButtonSize, {.icon = kit::kGems.icon})
                                     .Owner();
  gate.clearButton = kit::PrimaryButton(card.buttons, "Read", kReadOn, [&] { gate.NextStory(); }).Owner();
}

}  // namespace

void BuildEventMission(Object& screen) {
  Object& page = EventPage(screen, kMissionTitle, go::Back(screen, "EventMain"));
  auto& gate = screen.Add<EventMission>();
  AddRouteFigure(screen, 0, 240);
  AddEventBanner(page, 8, 400);
  const GateCard card = BuildGateCard(page, kMissionTitle, kMissionMessage, kTrustPoints);
  // Made before Link, so it comes ahead of the refill and read-on buttons. The gate hides it
  // together with the refill button once the points are enough.
  gate.checkButton =
      kit::SecondaryButton(card.buttons, "MiniGame", kMiniGameCaption, go::To(screen, "MiniGame")).Owner();
  Link(gate, card, kMissionMet);
}

void BuildEventAffection(Object& screen) {
  // This page has no title and no back action of its own, unlike the mission gate's.
  Object& page = kit::Page(screen, kFestivalEvening);
  AddRouteFigure(screen, 0, 280);
  AddEventBanner(page, 8, 360);
  // No check button is set here; the gate's update tests that handle before using it.
  Link(screen.Add<EventAffection>(), BuildGateCard(page, kAffectionTitle, kAffectionMessage, kAffectionPoints),
       kAffectionMet);
}

}  // namespace orchard
