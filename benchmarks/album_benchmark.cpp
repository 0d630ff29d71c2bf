/*
 * Times the story album with many side stories held. Both benchmarks fill the global answer with
 * made-up stories before they load the screen through one helper, which hands back its scroll
 * view, and take the world down outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "common/album_tabs.h"
#include "core/answers.h"
#include "engine/frame_loop.h"
#include "engine/scene/screens.h"
#include "story/albums/stories/scenario_album_layout.h"
#include "story/albums/stories/scenario_albun_manager.h"

namespace orchard {
namespace {

void HoldSideStories(int64_t count) {
  // Emplace drops the answer of an earlier run, so the entries do not pile up when the library
  // calls a benchmark again.
  auto& stories = QARVMainSystem::sideStoryGet.emplace().sideStories;
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    stories.push_back(
        {.sideStoryID = "side_" + number, .title = "Letter no. " + number, .category = "gacha", .have = true});
  }
  if (!screens::Exists("ScenarioAlbum")) screens::Register({"ScenarioAlbum", BuildScenarioAlbum});
}

ScrollView& OpenAlbum() {
  constexpr int kAllCharacters = 6;
  album_tabs::retTab1No = AlbumLevels::kGacha;
  album_tabs::retTab2No = kAllCharacters;
  screens::Load("ScenarioAlbum");
  StepFrame();
  return *screens::Active()->Get<ScenarioAlbunManager>()->list->view;
}

// Includes taking the album of the turn before down.
void OpenStoryAlbum(benchmark::State& state) {
  HoldSideStories(state.range(0));
  for (auto _ : state) state.counters["entries"] = OpenAlbum().content->ChildCount();
  ShutDownWorld();
}
BENCHMARK(OpenStoryAlbum)->Arg(500)->Unit(benchmark::kMillisecond);

// A brisk fling: some 55 units a frame.
void ScrollStoryAlbum(benchmark::State& state) {
  constexpr int kFramesToTheEnd = 1000;
  HoldSideStories(state.range(0));
  ScrollView& view = OpenAlbum();
  int frame = 0;
  for (auto _ : state) {
    // Runs from 1 down to 0.001 and then starts over: frame 250 gives 0.75, frame 1000 is back at
    // 1.
    view.SetVerticalPosition(1 - static_cast<float>(frame++ % kFramesToTheEnd) / kFramesToTheEnd);
    StepFrame();
  }
  ShutDownWorld();
}
BENCHMARK(ScrollStoryAlbum)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orchard
