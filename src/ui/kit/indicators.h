// Small pieces that show a state: badges, tags, amounts and progress.
#pragma once

#include "engine/graphics/image.h"
#include "ui/kit/labels.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard::kit {

struct Emblem {
  std::string_view icon;
  Color color;
};

// What the game counts, drawn alike everywhere.
constexpr Emblem kGems{"diamond", kGold};
constexpr Emblem kHearts{"favorite", kBlossom};
constexpr Emblem kTickets{"local_activity", Color::Rgb(0x4A6FB5)};
constexpr Emblem kStamina{"bolt", kLeaf};
constexpr Emblem kAffection{"volunteer_activism", kBlossom};
constexpr Emblem kTrust{"spa", kLeaf};

// A round mark on the parent's top right corner, for something new.
Object& Badge(Object& parent, std::string name, std::string_view icon = "priority_high");
// A white icon on a disc like a wax seal.
Object& Seal(Object& parent, std::string_view icon, const Placement& place, Color color = kBlossom);
// A few white words on a coloured pill. Returns the words; the pill is their parent and bears the name.
Text& Tag(Object& parent, std::string name, const Words& words, const Placement& place, Color color = kBlossom);
// A tag with a tail; `tail` is where that leaves it, in fractions of its rectangle.
Text& Balloon(Object& parent, std::string name, const Words& words, const Placement& place, Vec2 tail = {0.5f, 0},
              Color color = kBlossom);
// An emblem and a number on a pale pill. Returns the number, which bears the name.
Text& Amount(Object& parent, std::string name, const Emblem& emblem, const Placement& place);

class ProgressBar : public Component {
 public:
  // From 0 to 1.
  float share = 0;
  Handle<Object> fill;

 private:
  void OnLateUpdate() override;
};

ProgressBar& Progress(Object& parent, std::string name, const Placement& place, Color color = kBlossom);

// A bar that fills from the left by its `value`, empty at first. Its track, the parent, bears the name.
GaugeMaskScript& Gauge(Object& parent, std::string name, const Placement& place, Color color = kBlossom);

}  // namespace orchard::kit
