// Taking every character off the stage at once.
#include "engine/base/strings.h"
#include "stage/characters/motions.h"
#include "stage/script/tag_line.h"
#include "stage/script/tag_values.h"
#include "stage/stage.h"
#include "stage/timing.h"

namespace orchard {
namespace {

constexpr int kFadeOutAllMilliseconds = 500;

}  // namespace

Routine<> Stage::CharaImageDelete(std::string tmp) {
  if (!Contains(tmp, "[charaimage")) co_return;
  // Looks are cleared even when the tag does not ask to hide; only the fade depends on that.
  for (Performer& performer : characters->performers) performer.look = {};
  if (!AsksToHide(tmp)) co_return;
  const auto time = Attribute(tmp, " time=");
  // Without " time=" the fade is given 500 milliseconds; a value that cannot be parsed counts as
  // 0.
  co_await FadeOutAll(characters, CrossFadeFramesIn(time ? ParseInt(*time).value_or(0) : kFadeOutAllMilliseconds));
}

}  // namespace orchard
