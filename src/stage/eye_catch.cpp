// The eye-catch between two parts of a scenario.
#include "ui/effects/eye_catch.h"
#include "assets/audio/audio_manager.h"
#include "core/play/play_controls.h"
#include "engine/base/scoped_flag.h"
#include "stage/stage.h"

namespace orchard {
namespace {

constexpr int kEyeCatchChannel = 7;

}  // namespace

Routine<> Stage::AiCatch() {
  const ScopedFlag deaf(PlayControls::inputDisable);
  // Unseen for a while, its pictures may have given back their pixels; the sound waits with them.
  co_await UntilDecoded(EyeCatchPictures(*aiCatchObj));
  co_await AudioManager::Instance().PlaySE("JUX_SE_No_74", kEyeCatchChannel);
  const Handle<Object> interlude = Instantiate(*aiCatchObj, *effectLayer);
  interlude->name = "AiCatch";
  while (interlude) co_await NextFrame();
}

}  // namespace orchard
