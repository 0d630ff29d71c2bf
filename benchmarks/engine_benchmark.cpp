/*
 * Times the engine on scenes made up here: spinning tiles, a scroll list and a picture that stands
 * still. Each benchmark builds its scene before the timed loop and shuts the world down after it,
 * so only frame steps or presentations are measured.
 */
#include <benchmark/benchmark.h>

#include "engine/frame_loop.h"
#include "engine/graphics/display.h"
#include "engine/graphics/image.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {
namespace {

class Spinner : public Component {
  void OnUpdate() override { Owner().rotation.z += 1; }
};

void Populate(int64_t count, bool moving) {
  Object& screen = CreatePersistent("Crowd");
  for (int i = 0; i < count; ++i) {
    // Fills rows of 36 from the top left, 20 units apart: tile 40 lands in column 4 of row 1, at
    // 80, 20.
    Object& tile = screen.AddChild("Tile", at::TopLeft(i % 36 * 20, i / 36 * 20, 16, 16));
    tile.Add<Image>();
    if (moving) tile.Add<Spinner>();
  }
}

void StepObjects(benchmark::State& state) {
  Populate(state.range(0), true);
  for (auto _ : state) StepFrame();
  state.SetComplexityN(state.range(0));
  ShutDownWorld();
}
BENCHMARK(StepObjects)->Arg(1'000)->Arg(2'000)->Arg(4'000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void StepList(benchmark::State& state) {
  auto& list = CreatePersistent("List").Add<ScrollView>();
  list.content = list.Owner().AddChild("Content", at::Top(0, 0));
  list.content->Add<ColumnLayout>().fitLength = true;
  for (int i = 0; i < state.range(0); ++i) {
    // An entry makes four objects with an image each, so 500 entries come to 2000.
    Object& entry = list.content->AddChild("Entry", at::Top(0, 100));
    entry.Add<Button>().targetGraphic = entry.Add<Image>();
    entry.Add<RowLayout>();
    for (const auto part : {"Picture", "Title", "Mark"}) entry.AddChild(part, at::Size(80, 80)).Add<Image>();
  }
  for (auto _ : state) StepFrame();
  ShutDownWorld();
}
BENCHMARK(StepList)->Arg(500)->Unit(benchmark::kMicrosecond);

void PresentUnchangedFrame(benchmark::State& state) {
  display::Open({.offscreen = true});
  Populate(state.range(0), false);
  // Draws the scene once off the clock, so that the loop meets one that has not changed since.
  display::Present();
  int drawn = 0;
  for (auto _ : state) drawn += display::Present();
  state.counters["framesDrawn"] = drawn;
  ShutDownWorld();
  display::Close();
}
BENCHMARK(PresentUnchangedFrame)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orchard
