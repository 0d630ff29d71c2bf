// The longest frame of a stage tag, rasterising aside. A cold run has decoded and cached nothing before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "drive/rehearsal.h"
#include "engine/frame_loop.h"
#include "engine/graphics/recorder.h"
#include "engine/storage/resources.h"
#include "stage/characters/template_cache.h"
#include "stage/stage.h"

namespace orchard {
namespace {

Stage& TheStage() {
  // The lambda runs once, on the first call, and its spelled-out return type keeps the stage a
  // reference rather than a copy.
  static Stage& stage = []() -> Stage& {
    StartRehearsals();
    Object& screen = CreatePersistent("Screen");
    return BuildStage(screen, screen.AddChild("WindowFace", at::Size(200, 200)));
  }();
  return stage;
}

void ForgetAssets() {
  // Goes from the users to what they use: the template originals first, with a frame stepped after
  // them, then the loaded data and the bundles, and the unused resources last.
  for (auto* cache : {&TemplateCache::BodyObjCacheDic, &TemplateCache::FaceObjCacheDic}) {
    for (const auto& [name, original] : *cache) Destroy(original);
  }
  StepFrame();
  MyAssetBundleManager::LoadedDataCacheClear();
  MyAssetBundleManager::UnLoadAssetBundle();
  resources::ReleaseUnused();
}

// Processor time, so that other programs do not count.
double MainThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double LongestFrameSeconds(Routine<> routine) {
  double longest = 0;
  double start = MainThreadSeconds();
  // The first span covers starting the routine, each later one a frame step, and both include
  // recording the world. Readings at 0, 4, 13 and 18 ms give spans of 4, 9 and 5, and 9 is kept.
  for (const Task task = TheStage().Start(std::move(routine)); !task.Done(); StepFrame()) {
    benchmark::DoNotOptimize(render::RecordWorld());
    const double now = MainThreadSeconds();
    longest = std::max(longest, now - std::exchange(start, now));
  }
  return longest;
}

Routine<> Enter(std::string line) { return TheStage().CharaFunc(std::move(line)); }
Routine<> ChangeScenery(std::string line) { return TheStage().BGFunc(std::move(line)); }

// The line is taken by value because the coroutine still needs it after the first wait, when a
// caller's string could be gone.
Routine<> LookAheadAndEnter(std::string line) {
  co_await TheStage().CharaPreLoad({line});
  co_await Enter(line);
}

// The time column is the mean of the runs' longest frames; "worst" is the longest of them all, in milliseconds.
void Cold(benchmark::State& state, Routine<> (*play)(std::string), const char* line) {
  double worst = 0;
  for (auto _ : state) {
    TheStage().Restore({});
    ForgetAssets();
    const double longest = LongestFrameSeconds(play(line));
    worst = std::max(worst, longest);
    // Only this time is reported, so clearing the stage and the caches does not count. Longest
    // frames of 8, 12 and 10 ms give a time of 10 and a worst of 12.
    state.SetIterationTime(longest);
  }
  state.counters["worst"] = worst * 1000;
}

void Configure(benchmark::internal::Benchmark* run) {
  // The times set by hand count only with UseManualTime, and the fixed count stops the library
  // from choosing the number of runs itself.
  run->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Cold, PreloadedEntry, LookAheadAndEnter, "[Ren 私服 正面 笑 出]")->Apply(Configure);
BENCHMARK_CAPTURE(Cold, UnforeseenEntry, Enter, "[Ren 私服 正面 笑 出]")->Apply(Configure);
BENCHMARK_CAPTURE(Cold, SharedBodyEntry, LookAheadAndEnter, "[Barnaby 私服 正面 笑 出]")->Apply(Configure);
BENCHMARK_CAPTURE(Cold, BackgroundChange, ChangeScenery, "[orchard 昼]")->Apply(Configure);

}  // namespace
}  // namespace orchard
