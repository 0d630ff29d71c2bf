/*
 * Runs the help page as one routine, from setting `inputDisable` to clearing it: the page is built
 * by `guideTemplate`, faded in, held until `Close` or "Cross", faded out and destroyed.
 */
#include "scenario/controls/operation_guide.h"

#include "core/play/play_controls.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr int kFadeFrames = 10;

Routine<> Fade(Handle<GroupAlpha> group, float from, float to) {
  for (int frame = 0; frame < kFadeFrames; ++frame) {
    group->alpha = Lerp(from, to, static_cast<float>(frame) / kFadeFrames);
    co_await NextFrame();
  }
  // The loop ends at nine tenths of the way, so the exact end is set here.
  group->alpha = to;
}

}  // namespace

Routine<> OperationGuide::KihonSousa() {
  PlayControls::inputDisable = true;
  kit::PlaySound(kit::Sound::kOk);
  const Handle<Object> page = guideTemplate(Owner());
  // Reset on each run, or an earlier `Close` would end this one as soon as it has faded in.
  closing_ = false;
  co_await Fade(page->Get<GroupAlpha>(), 0, 1);
  co_await Until([this] { return closing_ || input::ButtonDown("Cross"); });
  kit::PlaySound(kit::Sound::kCancel);
  co_await Fade(page->Get<GroupAlpha>(), 1, 0);
  Destroy(page);
  PlayControls::inputDisable = false;
}

}  // namespace orchard
