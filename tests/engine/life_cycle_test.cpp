/*
 * Records the hooks that components receive and compares their exact order while objects are
 * built, hidden, copied and destroyed, and while screens load and unload. A witness component
 * writes "name hook" lines into one shared list, and signal listeners add to the same list. Create
 * and enable run at once or at the end of a build scope, but start waits for the next frame.
 * Screen changes wait for a frame too, so tests step before they compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/scene/screens.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by the whole file, so tests clear or take it after their set-up.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Witness : public Component {
 public:
  Handle<Object> link;
  // Runs inside the create hook, after the note, so a test can act in the middle of a build.
  std::function<void()> onCreate;

 private:
  void Note(const char* hook) { calls.push_back(Owner().name + " " + hook); }
  void OnCreate() override {
    Note("created");
    if (onCreate) onCreate();
  }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }
  void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
};

class LifeCycle : public testing::Test {
 protected:
  LifeCycle() {
    for (const char* name : {"A", "B", "C"}) screens::Register({name, [](Object& screen) { screen.Add<Witness>(); }});
  }
  ~LifeCycle() override {
    // Shutting down destroys the remaining witnesses, which write notes, so the list is cleared
    // afterwards.
    ShutDownWorld();
    calls.clear();
  }

  static void Step(int frames = 1) {
    while (frames-- > 0) StepFrame();
  }

  // Persistent, so it outlives the replacing of screens.
  Object& root = CreatePersistent("root");
};

TEST_F(LifeCycle, ATreeIsWholeBeforeItsHooksRunInTreeOrder) {
  Handle<Object> hidden;
  {
    const BuildScope building;
    Object& first = root.AddChild("first");
    // The second object gets its witness before the first does, so the expected order can only
    // come from the tree.
    root.AddChild("second").Add<Witness>();
    first.Add<Witness>();
    hidden = first.AddChild("hidden").Add<Witness>().Owner();
    hidden->SetActive(false);
    EXPECT_THAT(calls, IsEmpty());
  }
  EXPECT_THAT(TakeCalls(), ElementsAre("first created", "first enabled", "second created", "second enabled"));
  Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("first started", "second started"));
  // Creation happens once, on the first showing. Enable and disable follow every switch, while
  // start comes once, in the next frame.
  for (const bool active : {true, false, true}) hidden->SetActive(active);
  Step();
  EXPECT_THAT(calls,
              ElementsAre("hidden created", "hidden enabled", "hidden disabled", "hidden enabled", "hidden started"));
}

TEST_F(LifeCycle, AHookMayHideOrDestroyItsOwnTree) {
  {
    const BuildScope building;
    Object& shy = root.AddChild("shy");
    // Hiding itself while being created costs the object its enable, and its child is not created
    // at all.
    shy.Add<Witness>().onCreate = [&] { shy.SetActive(false); };
    shy.AddChild("unborn").Add<Witness>();
    Object& brief = root.AddChild("brief");
    // It was never enabled, so it is destroyed without being disabled first.
    brief.Add<Witness>().onCreate = [&] { Destroy(brief); };
    // The handle is empty, yet the object is still enabled afterwards: trouble in one hook does
    // not stop the build.
    root.AddChild("clumsy").Add<Witness>().onCreate = [] { Handle<Object>()->SetActive(true); };
  }
  EXPECT_THAT(calls,
              ElementsAre("shy created", "brief created", "brief destroyed", "clumsy created", "clumsy enabled"));
}

TEST_F(LifeCycle, DestroyingAParentAndThenItsChildIsSafe) {
  Object& parent = root.AddChild("parent");
  Object& child = parent.AddChild("child");
  const Handle<Witness> witness = child.Add<Witness>();
  calls.clear();
  Destroy(parent);
  Destroy(child);
  // The handle empties and the child count drops at once, before any frame. The second Destroy
  // adds no further notes.
  EXPECT_FALSE(witness);
  EXPECT_EQ(root.ChildCount(), 0);
  Step();
  EXPECT_THAT(calls, ElementsAre("child disabled", "child destroyed"));
}

TEST_F(LifeCycle, ACopyKeepsOuterLinksAndTurnsInnerOnesToItself) {
  // Objects on the template shelf get no hooks; the notes below are those of the copy alone.
  Object& original = TemplateShelf().AddChild("figure");
  auto& inner = original.Add<Witness>();
  Object& face = original.AddChild("base").AddChild("face");
  // This link points inside the copied tree, so the copy must point to its own face. The link to
  // the root points outside and stays.
  inner.link = face;
  face.Add<Witness>().link = root;
  const Object& copy = Instantiate(original, root);
  EXPECT_EQ(copy.Get<Witness>()->link.Get(), copy.Find("base/face"));
  EXPECT_EQ(copy.Find("base/face")->Get<Witness>()->link.Get(), &root);
  EXPECT_EQ(inner.link.Get(), &face);
  EXPECT_THAT(calls, ElementsAre("figure created", "figure enabled", "face created", "face enabled"));
}

TEST_F(LifeCycle, PlacementsFollowTheirParents) {
  Object& panel = root.AddChild("panel", at::Top(100, 200, 60));
  Object& mark = panel.AddChild("mark", at::BottomRight(10, 20, 50, 40));
  // The panel spans -300 to 300 and 340 to 540. Ten in from its right and twenty up from its
  // bottom give 290 and 360.
  EXPECT_EQ(mark.WorldRect(), (Rect{{240, 360}, {290, 400}}));
  panel.scale = {2, 2};
  mark.SetWorldPosition({30, 40});
  // The position is that of the mark's lower right corner, and the doubled scale makes it 100 by
  // 80.
  EXPECT_EQ(mark.WorldRect(), (Rect{{-70, 40}, {30, 120}}));
}

TEST_F(LifeCycle, ResumeFollowsOnlyAPause) {
  root.Add<Witness>();
  calls.clear();
  // The first false has no pause to end, and the second true changes nothing.
  for (const bool paused : {false, true, true, false}) SetPaused(paused);
  EXPECT_THAT(calls, ElementsAre("root paused", "root resumed"));
}

TEST_F(LifeCycle, ReplacingAScreenTellsHiddenListenersBeforeTheStart) {
  root.SetActive(false);
  screens::loaded.Connect(root, [](const std::string& name, LoadMode) { calls.push_back(name + " loaded"); });
  screens::Load("A");
  Step();
  calls.clear();
  screens::Load("B");
  // An unknown name does not displace the load of B that is already waiting.
  screens::Load("Nowhere");
  EXPECT_EQ(screens::ActiveName(), "A");
  Step();
  // The root is hidden and still hears the signal, which falls between the enabling of the new
  // screen and its start.
  EXPECT_THAT(calls, ElementsAre("A disabled", "A destroyed", "B created", "B enabled", "B loaded", "B started"));
}

TEST_F(LifeCycle, HeldLoadsActivateInOrder) {
  screens::Load("A");
  ScreenLoad first = screens::LoadHeld("B", LoadMode::kAdditive);
  ScreenLoad second = screens::LoadHeld("C", LoadMode::kAdditive);
  // The second load is free to go but waits behind the first; once that is allowed too, one frame
  // activates both.
  second.AllowActivation();
  Step(5);
  EXPECT_EQ(first.Progress(), screens::kReadyProgress);
  EXPECT_EQ(second.Progress(), screens::kReadyProgress);
  first.AllowActivation();
  Step();
  EXPECT_TRUE(second.Done());
  EXPECT_THAT(screens::AllLoaded(), ElementsAre(screens::Active(), screens::Loaded("B"), screens::Loaded("C")));
}

TEST_F(LifeCycle, AForgottenHeldLoadBlocksNothing) {
  // The returned handle is dropped at once, so nobody could ever allow this load, and B must not
  // wait for it.
  screens::LoadHeld("A");
  screens::LoadAsync("B");
  Step(2);
  EXPECT_EQ(screens::ActiveName(), "B");
}

TEST_F(LifeCycle, TheActiveScreenFallsBackAndTheLastOneStays) {
  screens::Load("A");
  screens::Load("B", LoadMode::kAdditive);
  Step();
  calls.clear();
  screens::activeChanged.Connect(
      [](const std::string& from, const std::string& to) { calls.push_back(from + ">" + to); });
  ASSERT_TRUE(screens::SetActive("B"));
  screens::Unload("B");
  // A is the only screen left by now, so this request has no effect.
  screens::Unload("A");
  Step();
  EXPECT_THAT(calls, ElementsAre("A>B", "B disabled", "B destroyed", "B>A"));
}

}  // namespace
}  // namespace orchard
