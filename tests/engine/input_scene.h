// An open input gate and an empty screen, driven by reported input.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/input_gate.h"

namespace orchard {

// Base for tests that act through reported input. Reports wait until a frame is stepped, so the
// helpers that report also step.
class InputScene : public testing::Test {
 protected:
  // Runs after the members of a derived fixture are gone, so listeners that use those must be
  // cleared earlier.
  ~InputScene() override { ShutDownWorld(); }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) StepFrame();
  }
  static void MoveTo(Vec2 point) {
    input::report::PointerMove(point);
    Step();
  }
  static void Press(Vec2 point) {
    // The move is reported first so that the press lands on the point.
    input::report::PointerMove(point);
    input::report::PointerButton(input::PointerButton::kPrimary, true);
    Step();
  }
  static void Release() {
    input::report::PointerButton(input::PointerButton::kPrimary, false);
    Step();
  }
  static void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  static void Tap(const Object& object) { Tap(object.WorldRect().Centre()); }
  // Leaves the pointer down.
  static void Pull(Vec2 from, Vec2 to) {
    Press(from);
    // Four frames of movement: from 0 to 200 the pointer passes 50, 100 and 150.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) MoveTo(Lerp(from, to, share));
  }
  // The keys go down together.
  static void Keys(std::initializer_list<std::string_view> names) {
    // One frame with all keys down, one with all up. Name a modifier first so that it is already
    // held when the next key arrives.
    for (const bool down : {true, false}) {
      for (const auto name : names) input::report::Key(name, down);
      Step();
    }
  }
  static void Key(std::string_view name) { Keys({name}); }
  static std::string Focused() { return focus::Current() ? focus::Current()->name : ""; }

  Button& AddButton(Object& parent, const std::string& name, const Placement& place) {
    auto& button = parent.AddChild(name, place).Add<Button>();
    // Connected before any listener a test adds.
    button.onClick.Connect([this, name] { clicks.push_back(name); });
    return button;
  }

  Object& gate = CreatePersistent("Gate").Add<InputGate>().Owner();
  Object& screen = CreatePersistent("Screen");
  std::vector<std::string> clicks;
};

}  // namespace orchard
