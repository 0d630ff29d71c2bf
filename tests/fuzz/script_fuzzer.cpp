// Plays any bytes as a script on the screen "Main". Besides a crash, a routine that fails is a finding.
#include <cstdint>
#include <cstdlib>

#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "drive/rehearsal.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "scenario/adv_manager.h"
#include "scenario/reading/fast_forward.h"
#include "scenario/script/script_source.h"

namespace orchard {
namespace {

constexpr int kFrames = 150;

Driver& Game() {
  static Driver& game = StartRehearsals();
  return game;
}

// Skips through the script, taking choices and rewinding once.
void Play(std::string_view text) {
  PlayRequest::advReturn = PlayRequest::playByName = ScriptSource::isAtMap = false;
  PlayRequest::initbacklog = true;
  ReadFlags::AlreadyRead.clear();
  Driver& game = Game();
  const Handle<ADVManager> main = Rehearse(game, text);
  for (int frame = 0; frame < kFrames && main; ++frame) {
    PlayControls::skip = frame % 16 != 0;
    if (Object* choice = FindObject("SelectButton0")) choice->Get<Button>()->onClick.Emit();
    if (frame == kFrames / 2 && !main->tags->leftScreen && !PlayHistory::backlog.empty()) {
      main->restarter->LoadBackScene(static_cast<int>(text.size() % PlayHistory::backlog.size()));
    }
    game.Wait();
  }
  EndRehearsal(game);
  ConvertToSnapshots(Script("fuzzed", text));
}

void AbortAtFailure(log::Level, std::string_view line) {
  if (Contains(line, "used a link that is unset") || line.starts_with("A routine of")) std::abort();
}

}  // namespace
}  // namespace orchard

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orchard;
  log::SetListener(AbortAtFailure);
  Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
