/*
 * Moves an index round the list of tips and leaves just the tip it lands on showing.
 */
#include "features/help/tips_script.h"

#include "engine/base/random.h"
#include "ui/utilities/visibility.h"

namespace orchard {

void TipsScript::RandomShow() {
  // A step from 1 to Count() - 1 can't come back round to the current tip.
  if (Count() > 1) Advance(random::Range(1, Count()));
}

void TipsScript::Advance(int steps) {
  if (TipsList.empty()) return;
  prevNo = (prevNo + steps) % Count();
  ShowOnly(TipsList, prevNo);
}

}  // namespace orchard
