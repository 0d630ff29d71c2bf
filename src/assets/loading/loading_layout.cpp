/*
 * Puts together the loading screen from a backdrop, the logo and a progress card, and adds the
 * Loading component, whose OnStart sets the load going and whose progress the card shows.
 */
#include "assets/loading/loading_layout.h"

#include "assets/flow/waiting_layout.h"
#include "assets/loading/loading.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kOpening{"手紙室を開けています", "Opening the letter office", "Die Briefstube öffnet",
                           "Le bureau des lettres ouvre"};

}  // namespace

void BuildLoading(Object& screen) {
  kit::Backdrop(screen, "backdrop/house");
  kit::Picture(screen, "Logo", "ui/logo", at::TopCentre(72, 520, 302));
  BuildProgressCard(screen, kOpening, screen.Add<Loading>());
}

}  // namespace orchard
