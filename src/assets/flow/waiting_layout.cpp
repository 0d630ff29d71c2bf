/*
 * Builds two pieces for other layouts to place: a card that shows progress, and the group of
 * residents' portraits. The card connects its gauge and text to the ProgressScreen it is given,
 * which then drives them through ShowPercent.
 */
#include "assets/flow/waiting_layout.h"

#include "assets/pictures/sprite_atlas_manager.h"
#include "core/written_forms.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

// From the initial atlas, which is there before any download.
void BuildEmblem(Object& card) {
  // The picture starts without a sprite; the binding names the atlas and the entry to show.
  auto& binding =
      kit::Picture(card, "Emblem", SpritePtr(), at::TopCentre(-52, 104, 104)).Owner().Add<SpriteAtlasManager>();
  binding.spriteAtlasType = SpriteAtlasManager::Type::UISpriteAtlas_InitialData;
  binding.filename = "emblem";
  // Keeps the emblem at the 104 by 104 given above, whatever size the sprite has.
  binding.setNativeSize = false;
}

}  // namespace

Object& BuildProgressCard(Object& parent, const Caption& heading, ProgressScreen& screen) {
  Object& card = kit::Card(parent, "Progress", at::Bottom(56, 232, kit::kMargin));
  kit::Border(card, kit::kGold, 8, 14);
  BuildEmblem(card);
  kit::Label(card, "Heading", heading, at::Top(56, 48, 40), kit::kHeading.Centred());
  // ShowPercent writes through both handles, so they must be set before the screen first reports
  // progress.
  screen.gaugeMaskScript = kit::Gauge(card, "Gauge", at::Top(120, 24, 48));
  screen.text =
      kit::Label(card, "Percent", ShownPercent(0), at::Top(160, 40, 40), kit::kStrong.Centred().In(kit::kBlossom));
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
  // Width follows from height: a figure 700 high is 400 wide, and one 770 high is 440 wide.
  constexpr float kPortraitShape = 640.0f / 1120;
  Object& group = parent.AddChild("Residents");
  for (const auto& [name, x, bottom, height] : kFigures) {
    // The point is the middle of the lower edge, so a negative bottom puts the front row's feet
    // below the group's edge.
    kit::Picture(group, name, std::string("portrait/") + name,
                 at::Point({0.5f, 0}, {x, bottom}, {height * kPortraitShape, height}));
  }
  // Added last, so that it lies over the lower part of all the figures.
  kit::Scrim(group, "Haze", at::Bottom(0, 400), kit::kPaper);
}

}  // namespace orchard
