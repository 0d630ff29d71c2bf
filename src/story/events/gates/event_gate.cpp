/*
 * Compares the points held with those the scenario in nextScenarioID asks for, and shows either
 * the refill side or the read-on side of the gate. Both gates share this code and differ only in
 * the Kind they pass: which requirement, which count and which refill.
 */
#include "story/events/gates/event_gate.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"

namespace orchard {

using namespace QARVMainSystem;

EventAffection::EventAffection()
    : EventGate({&EventNextScenario::route1RequiredStoryPoint, GetEventCurrentStoryPoint, RefillType::EventAffrction}) {
}

EventMission::EventMission()
    : EventGate(
          {&EventNextScenario::route1RequiredMissionPoint, GetEventCurrentMissionPoint, RefillType::EventMission}) {}

std::optional<int> EventGate::Required() const {
  const auto following = GetEventNextScenarios();
  const EventNextScenario* next = FindBy(following, &EventNextScenario::eventScenarioID, nextScenarioID);
  // Empty when the scenario isn't among the following ones, or when it is but has no such value.
  return next ? next->*kind_.required : std::nullopt;
}

void EventGate::OnUpdate() {
  const std::optional<int> required = Required();
  const int current = kind_.current();
  requiredValueText->text = required ? std::to_string(*required) : "–";
  currentValueText->text = std::to_string(current);
  // An unknown requirement counts as short, so reading on stays hidden behind a "–". Exactly
  // enough is enough: 300 held of 300 opens the gate.
  const bool isShort = !required || current < *required;
  replenishWithGemsButton->SetActive(isShort);
  if (checkButton) checkButton->SetActive(isShort);
  clearButton->SetActive(!isShort);
  neededMessage->SetActive(isShort);
  metMessage->SetActive(!isShort);
}

void EventGate::Replenish() { RefillEventPoints(kind_.refill, Required().value_or(kNoPointLimit)); }

}  // namespace orchard
