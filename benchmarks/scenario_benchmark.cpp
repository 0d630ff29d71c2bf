/*
 * Times a rehearsed game as it types a text, fast-forwards, rewinds and looks up a macro. The
 * benchmarks share one game, which the first call of Game starts; those that ignore its result
 * call it only for that. Those that play a script end their rehearsal when they are done.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "drive/rehearsal.h"
#include "engine/base/frame_time.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "scenario/adv_manager.h"
#include "scenario/reading/fast_forward.h"
#include "scenario/script/macros.h"

namespace orchard {
namespace {

Driver& Game() {
  static Driver& game = StartRehearsals();
  return game;
}

std::string LongScript(int64_t lines) {
  std::string text;
  // Each pass adds eight lines, counting the blank one, so the length is rounded up: 2500 lines
  // take 313 passes and come to 2504.
  for (; lines > 0; lines -= 8) {
    text +=
        "[orchard 昼]\n[bgm file=bgm_01]\n[Ren 私服 正面 左 笑]\n[flash]\n[Ren voice=ren_01]\n【Ren】\nThe apples are "
        "early.\n\n";
  }
  return text;
}

// A whole frame of the game, without drawing.
void TypingFrame(benchmark::State& state) {
  Driver& game = Game();
  std::string text = "[orchard 昼]\n[Ren 私服 正面 中 笑]\n【Ren】\n";
  for (int word = 0; word < 20; ++word) text += "orchard ";
  ReaderSettings::messageSpeed = 0.8f;
  Handle<TextPresenter> presenter;
  for (auto _ : state) {
    // On the first pass there is no presenter, and later the text may have been typed to its end.
    // Either way a new rehearsal is set up off the clock, up to its first visible letter, so that
    // the timed frames are typing frames.
    if (!presenter || presenter->messagewait->IsActive()) {
      state.PauseTiming();
      presenter = Rehearse(game, text).interpreter->presenter;
      game.Until([&] { return presenter->maintext->visibleCharacters > 0; });
      state.ResumeTiming();
    }
    game.Wait();
  }
  EndRehearsal(game);
}
BENCHMARK(TypingFrame)->Unit(benchmark::kMillisecond);

void FastForwardToEnd(benchmark::State& state) {
  Game();
  const std::string text = LongScript(state.range());
  for (auto _ : state) {
    // Built inside the loop, so making the script counts towards the time.
    const Script script("long", text);
    benchmark::DoNotOptimize(FastForward(script, script.LineCount()));
  }
  state.SetComplexityN(state.range());
}
BENCHMARK(FastForwardToEnd)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Complexity()->Unit(benchmark::kMillisecond);

// From the request until the last text is on the screen again; the curtain's frames are stepped, not waited for.
void RewindToEnd(benchmark::State& state) {
  Driver& game = Game();
  PlayRequest::replayLabel = "*end";
  PlayRequest::initbacklog = true;
  const ADVManager& main = Rehearse(game, LongScript(state.range()) + "*end\nThe end.\n");
  const auto shown = [&] { return !main.interpreter->presenter->maintext->text.empty(); };
  game.Until(shown);
  for (auto _ : state) {
    main.restarter->LoadBackScene(static_cast<int>(PlayHistory::backlog.size()) - 1);
    game.Until(shown);
  }
  EndRehearsal(game);
}
BENCHMARK(RewindToEnd)->Arg(2'500)->Arg(10'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// One tag line a frame asks for a macro. The file is read each time, but parsed only when its text has changed.
void MacroLookup(benchmark::State& state) {
  Game();
  std::string definitions;
  for (int macro = 0; macro < 2'000; ++macro) {
    definitions += fmt::format("[macro name=m{}]\n[bgm file=bgm_01]\n[Ren 私服 正面 中 笑]\n[endmacro]\n", macro);
  }
  WriteScript("macro.txt", definitions);
  for (int64_t edits = 0; auto _ : state) {
    if (state.range() == 1) {
      state.PauseTiming();
      // The edit number makes the text differ each time and so forces a new parse; the writing
      // stays off the clock.
      WriteScript("macro.txt", definitions + fmt::format("; edit {}\n", ++edits));
      state.ResumeTiming();
    }
    frame::Advance(1.f / 60);
    benchmark::DoNotOptimize(ParseMacro("m1999"));
  }
  files::Delete(folders::Data() + "/macro.txt");
}
BENCHMARK(MacroLookup)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orchard
