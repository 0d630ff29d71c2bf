// A short, fixed set of random players; longer runs use orchard-monkey with other seeds.
#include "drive/monkey.h"
#include "engine/base/random.h"
#include "support/game_test.h"

namespace orchard {
namespace {

constexpr int kFrames = 10 * Driver::kMinute;

struct Run {
  uint32_t seed;
  bool returning;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Run. A failure
// then shows "2, returning" instead of raw bytes.
void PrintTo(const Run& run, std::ostream* out) { *out << run.seed << (run.returning ? ", returning" : ", new"); }

class Monkeys : public GameTest, public testing::WithParamInterface<Run> {};

TEST_P(Monkeys, NeverCrashNorGetStuck) {
  // Seeded before the launch, and the monkey gets the same seed, so that a failing player can be
  // played again.
  random::Seed(GetParam().seed);
  if (GetParam().returning) PrepareReturningPlayer(server).SetGems(100).SetHearts(100);
  game.Launch();
  const MonkeyReport report = Monkey(game, server, GetParam().seed).Play(kFrames);
  EXPECT_EQ(report.finding, "") << testing::PrintToString(report.lastActions);
  // Keeps a monkey that hardly leaves its first screens from passing for want of findings.
  EXPECT_GT(report.screens.size(), 2u);
}

// The seed alone names each test, as in "Seed2", so a seed may stand in the list once.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkeys,
                         testing::Values(Run{1, false}, Run{2, true}, Run{3, true}, Run{4, false}, Run{5, true},
                                         Run{6, true}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace orchard
