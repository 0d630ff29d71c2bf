// What differs between the four kinds of points that gems can buy.
#pragma once

#include <optional>

namespace orchard {

enum class GainKind { Affection, Mission, EventAffection, EventMission };

constexpr bool IsAffection(GainKind kind) { return kind == GainKind::Affection || kind == GainKind::EventAffection; }
constexpr bool IsOfEvent(GainKind kind) { return kind == GainKind::EventAffection || kind == GainKind::EventMission; }

// Of the selected character's story, or of the joined event's route.
std::optional<int> CurrentPoints(GainKind kind);

struct Gain {
  std::optional<int> added;
  std::optional<int> now;
};

// What the server answered to the last refill of that kind.
Gain LastRefill(GainKind kind);

}  // namespace orchard
