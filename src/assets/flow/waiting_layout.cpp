#include "assets/flow/waiting_layout.h"

#include "ui/kit/kit.h"

namespace orchard {

Object& BuildProgressCard(Object& parent, const Caption& heading, ProgressScreen& screen) {
  Object& card = kit::Card(parent, "Progress", at::Bottom(56, 208, kit::kMargin));
  kit::Border(card, kit::kGold, 8, 14);
  kit::Label(card, "Heading", heading, at::Top(28, 48, 40), kit::kHeading.Centred());
  screen.gaugeMaskScript = kit::Gauge(card, "Gauge", at::Top(96, 24, 48));
  screen.text = kit::Label(card, "Percent", "0%", at::Top(136, 40, 40), kit::kStrong.Centred().In(kit::kBlossom));
  return card;
}

void BuildResidents(Object& parent) {
  struct Figure {
    const char* name;
    float x, bottom, height;
  };
  // From the back row to the front.
  constexpr Figure kFigures[] = {{"kaspar", -230, 250, 640}, {"idris", 230, 250, 640}, {"julian", 0, 290, 640},
                                 {"theo", -235, -40, 700},   {"noel", 235, -40, 700},  {"ren", 0, -70, 770}};
  constexpr float kPortraitShape = 640.0f / 1120;
  Object& group = parent.AddChild("Residents");
  for (const auto& [name, x, bottom, height] : kFigures) {
    kit::Picture(group, name, std::string("portrait/") + name,
                 at::Point({0.5f, 0}, {x, bottom}, {height * kPortraitShape, height}));
  }
  kit::Scrim(group, "Haze", at::Bottom(0, 400), kit::kPaper);
}

}  // namespace orchard
