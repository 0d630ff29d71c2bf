/*
 * Builds the hub's waiting screen: a backdrop, a letter, the progress card and a row of loading
 * dots. The Stopover component is added first because the card stores its gauge and text in it,
 * and the row is handed over last so that the hub can hide it on a visit.
 */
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

Object& BuildIndicator(Object& screen) {
  constexpr int kDots = 5;
  constexpr int kMiddle = kDots / 2;
  Object& row =
      kit::Shape(screen, "NowLoading", at::BottomCentre(420, 304, 56), kit::kPaper, {kit::kRound, true}).Owner();
  auto& indicator = row.Add<nowloading>();
  // Both sprites are set before the loop, since each dot starts out with the white one.
  indicator.white = resources::Sprite("ui/loading_dot");
  indicator.orange = resources::Sprite("ui/loading_dot_lit");
  for (int i = 0; i < kDots; ++i) {
    // Centres the row on its middle dot: with five dots, x runs -112, -56, 0, 56, 112. At 40 wide,
    // the dots have gaps of 16 between them.
    const float x = static_cast<float>(i - kMiddle) * 56;
    indicator.images.emplace_back(kit::Picture(row, "Dot", indicator.white, at::Centre(x, 0, 40, 40)));
  }
  return row;
}

}  // namespace

void BuildStopover(Object& screen) {
  auto& hub = screen.Add<Stopover>();
  kit::Backdrop(screen, "backdrop/orchard");
  kit::Picture(screen, "Letter", "cutin/cutin_letter", at::Centre(0, 110, 440, 440));
  BuildProgressCard(screen, kOnItsWay, hub);
  hub.NowLoading = BuildIndicator(screen);
}

}  // namespace orchard
