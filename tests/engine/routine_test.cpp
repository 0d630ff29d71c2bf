/*
 * Runs coroutines on components and counts the frames until their tasks are done. The routines and
 * a guard object write what happens to them into one shared list, whose order the tests compare.
 * They cover normal ends, waits, cancelling from inside and outside, and exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/frame_loop.h"
#include "engine/scene/object.h"

namespace orchard {
namespace {

using testing::ElementsAre;

std::vector<std::string> steps;

// Notes the moment when a routine's locals are destroyed, whether it finished or was cancelled.
struct Guard {
  ~Guard() { steps.push_back("cleaned up"); }
};

class Actor : public Component {
 public:
  Routine<int> AnswerAfter(int frames) {
    const Guard guard;
    co_await Frames(frames);
    // Reads a member after the wait, so the routine must not resume once its component is gone.
    co_return answer_;
  }

 private:
  int answer_ = 42;
};

Routine<> Report(Routine<int> routine) { steps.push_back(std::to_string(co_await std::move(routine))); }

// The deed runs from inside the routine and may end that same routine. "ran on" shows that the
// code after it is still reached, and "survived" would appear only if the routine were resumed
// after its next wait.
Routine<> DoThenWait(std::function<void()> deed) {
  const Guard guard;
  co_await NextFrame();
  deed();
  steps.push_back("ran on");
  co_await NextFrame();
  steps.push_back("survived");
}

Routine<int> Throw() {
  // Waits first, so that the exception is thrown during a frame and not inside Start.
  co_await NextFrame();
  throw std::runtime_error("spilt ink");
}

Routine<> Await(Wait wait) { co_await std::move(wait); }

class Routines : public testing::Test {
 protected:
  ~Routines() override {
    // Shutting down can destroy waiting routines, whose guards still write to steps, so the list
    // is cleared afterwards.
    ShutDownWorld();
    steps.clear();
  }

  static int FramesUntilDone(const Task& task) {
    int frames = 0;
    // The limit turns a task that does not end into a wrong count instead of a hang. A task that
    // is already done gives 0.
    for (; !task.Done() && frames < 1000; ++frames) StepFrame();
    return frames;
  }

  Actor& actor = CreatePersistent("actor").Add<Actor>();
  Actor& other = CreatePersistent("other").Add<Actor>();
};

TEST_F(Routines, OneThatEndsAtOnceCostsNoFrame) {
  Routine<> stored = Report(actor.AnswerAfter(0));
  // Creating a routine runs none of its body; that begins with Start.
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(actor.Start(std::move(stored)).Done());
  // The inner routine's locals are gone before the waiter receives the 42.
  EXPECT_THAT(steps, ElementsAre("cleaned up", "42"));
}

TEST_F(Routines, WaitsLastAsLongAsTheySay) {
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(Frames(3)))), 3);
  // Even a wait of no seconds lasts until the next frame.
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(Seconds(0)))), 1);
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(Seconds(1)))), 60);
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(EndOfFrame()))), 1);
  // At half speed a game second takes 120 frames, while RealSeconds ignores the scale. The scale
  // is global, so it is set back for later tests.
  frame::timeScale = 0.5f;
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(Seconds(1)))), 120);
  EXPECT_EQ(FramesUntilDone(actor.Start(Await(RealSeconds(1)))), 60);
  frame::timeScale = 1;
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  const std::function<void(Actor&)> deeds[] = {
      [](Actor& self) { self.StopRoutines(); },
      [](Actor& self) { self.SetEnabled(false); },
      [](Actor& self) { self.Owner().SetActive(false); },
      [](Actor& self) { Destroy(self.Owner()); },
  };
  for (const auto& deed : deeds) {
    steps.clear();
    // A new actor for each deed, since a deed may leave it disabled, hidden or destroyed.
    auto& self = CreatePersistent("self").Add<Actor>();
    const Task sibling = self.Start(Await(Frames(100)));
    FramesUntilDone(self.Start(DoThenWait([&] { deed(self); })));
    EXPECT_THAT(steps, ElementsAre("ran on", "cleaned up"));
    // The deed ends the component's other routines as well, long before their 100 frames are over.
    EXPECT_TRUE(sibling.Done());
  }
}

TEST_F(Routines, OneStartedAfterStoppingAllLives) {
  Task successor;
  FramesUntilDone(actor.Start(DoThenWait([&] {
    actor.StopRoutines();
    // Stopping reaches the routines that exist at that moment, so one started right after it, in
    // the same deed, runs its full five frames.
    successor = actor.Start(Await(Frames(5)));
  })));
  EXPECT_EQ(FramesUntilDone(successor), 5);
}

TEST_F(Routines, AnExceptionIsLoggedAndReleasesTheWaiter) {
  log::SetListener([](log::Level, std::string_view line) { steps.emplace_back(line); });
  FramesUntilDone(actor.Start(Report(Throw())));
  log::SetListener({});
  // The waiter is not left hanging: it goes on with a default int, hence the "0".
  EXPECT_THAT(steps, ElementsAre("A routine of actor failed: spilt ink", "0"));
}

TEST_F(Routines, WaitingOnADestroyedComponentEnds) {
  // The waiting routine runs on actor and the awaited one belongs to other. Destroying other
  // cleans up the inner routine, and the outer one goes on with 0 a frame later.
  const Task task = actor.Start(Report(other.AnswerAfter(100)));
  Destroy(other.Owner());
  EXPECT_EQ(FramesUntilDone(task), 1);
  EXPECT_THAT(steps, ElementsAre("cleaned up", "0"));
}

TEST_F(Routines, NoneStartsOnAHiddenObject) {
  actor.Owner().SetActive(false);
  EXPECT_TRUE(actor.Start(Report(actor.AnswerAfter(0))).Done());
  // Not even the guard has written, so the body was not entered.
  EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace orchard
