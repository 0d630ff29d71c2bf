// The two gates before an event scenario that needs points.
#pragma once

#include "engine/text/text.h"
#include "story/events/joined_event.h"

namespace orchard {

// It reads the points anew every frame, so a refill shows at once.
class EventGate : public Component {
 public:
  Handle<Text> requiredValueText;
  Handle<Text> currentValueText;
  // Shown while points are short; only the mission gate has the second.
  Handle<Object> replenishWithGemsButton;
  Handle<Object> checkButton;
  Handle<Object> clearButton;
  // What the gate asks for while points are short, and the word that they are enough.
  Handle<Object> neededMessage;
  Handle<Object> metMessage;

  void Replenish();
  void NextStory() { PlayEventScenario(SwitcherOf(Owner())); }

 protected:
  struct Kind {
    std::optional<int> EventNextScenario::* required;
    int (*current)();
    RefillType refill;
  };

  explicit EventGate(const Kind& kind) : kind_(kind) {}

 private:
  void OnUpdate() override;
  std::optional<int> Required() const;

  Kind kind_;
};

class EventAffection : public EventGate {
 public:
  EventAffection();
};

class EventMission : public EventGate {
 public:
  EventMission();
};

}  // namespace orchard
