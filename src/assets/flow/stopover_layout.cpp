#include "assets/flow/stopover_layout.h"

#include "assets/flow/stopover.h"
#include "assets/flow/waiting_layout.h"
#include "assets/pictures/image_components.h"
#include "engine/storage/resources.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kOnItsWay{"お手紙を届けています", "A letter is on its way", "Ein Brief ist unterwegs",
                            "Une lettre est en route"};

void BuildEnvelope(Object& screen) {
  Object& medallion = kit::Shape(screen, "Medallion", at::Centre(0, 110, 320, 320), kit::kPaper, {64, true}).Owner();
  kit::Border(medallion, kit::kGold, 12, 52);
  kit::Icon(medallion, "Envelope", "mail", at::Centre(0, 24, 160, 160), kit::kBlossom);
  kit::Ornament(medallion, at::BottomCentre(56, 200, 16));
}

Object& BuildIndicator(Object& screen) {
  constexpr int kDots = 5;
  Object& row = screen.AddChild("NowLoading", at::BottomCentre(296, 280, 40));
  auto& indicator = row.Add<nowloading>();
  indicator.white = resources::Sprite("ui/loading_dot");
  indicator.orange = resources::Sprite("ui/loading_dot_lit");
  for (int i = 0; i < kDots; ++i) {
    const float x = static_cast<float>(i - kDots / 2) * 56;
    indicator.images.emplace_back(kit::Picture(row, "Dot", indicator.white, at::Centre(x, 0, 40, 40)));
  }
  return row;
}

}  // namespace

void BuildStopover(Object& screen) {
  auto& hub = screen.Add<Stopover>();
  kit::Backdrop(screen, "backdrop/orchard", 0.25f);
  BuildEnvelope(screen);
  BuildProgressCard(screen, kOnItsWay, hub);
  hub.NowLoading = BuildIndicator(screen);
}

}  // namespace orchard
