/*
 * Checks how nested pauses and resumes of input combine when they end in different orders.
 */
#include "core/input_pause.h"

#include "engine/toolkit/input_gate.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using InputGuards = SceneTest;

TEST_F(InputGuards, OverlappingPausesEndInEitherOrder) {
  for (const int first : {0, 1}) {
    std::optional<InputPause> pauses[2];
    for (auto& pause : pauses) pause.emplace();
    // Whichever pause ends first, the other still holds input closed.
    pauses[first].reset();
    EXPECT_FALSE(InputGate::IsOpen());
    pauses[1 - first].reset();
    EXPECT_TRUE(InputGate::IsOpen());
  }
}

TEST_F(InputGuards, AFlowThatReopenedInputGetsItBackAfterAnInnerPause) {
  const InputPause outer;
  SetInputEnabled(true);
  {
    const InputPause inner;
  }
  // The inner pause restores the open gate that it found, although the outer one still lives.
  EXPECT_TRUE(InputGate::IsOpen());
}

TEST_F(InputGuards, AResumeHoldsInputOnAndHeedsWhatHappenedMeanwhile) {
  std::optional<InputPause> pause;
  {
    const InputResume resume;
    pause.emplace();
    EXPECT_TRUE(InputGate::IsOpen());
  }
  // The pause begun during the resume takes effect once that ends; one that ended meanwhile is not
  // brought back.
  EXPECT_FALSE(InputGate::IsOpen());
  {
    const InputResume resume;
    pause.reset();
  }
  EXPECT_TRUE(InputGate::IsOpen());
}

}  // namespace
}  // namespace orchard
