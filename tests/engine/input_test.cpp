/*
 * Follows input from window events and reports, through key and button state, to hit testing,
 * clicks and focus. Reports queue up until a frame is stepped; that frame updates the state and
 * hands it to the controls if the gate is open. The three aliases name one fixture and only group
 * the tests. Positions are relative to the centre of the screen, with y pointing up.
 */
#include <SDL2/SDL_events.h>

#include "engine/graphics/canvas.h"
#include "engine/graphics/display.h"
#include "engine/input/window_events.h"
#include "engine/input_scene.h"
#include "engine/toolkit/hit_test.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RawInput = InputScene;
using Pointing = InputScene;
using Steering = InputScene;

TEST_F(RawInput, KeysActAsPadButtonsEvenBehindAClosedGate) {
  // The gate holds back the controls, not the raw state read below.
  gate.SetActive(false);
  input::report::Key("escape", true);
  input::report::Key("left", true);
  EXPECT_FALSE(input::Button("Cross"));
  Step();
  EXPECT_TRUE(input::ButtonDown("Cross") && input::KeyDown("escape") && input::ButtonDown("Horizontal"));
  EXPECT_EQ(input::Axis("Horizontal"), -1);
  Step();
  EXPECT_TRUE(input::Button("Cross"));
  // Down is true for a single frame, while the held state lasts until the release.
  EXPECT_FALSE(input::ButtonDown("Cross") || input::ButtonDown("Horizontal"));
  input::report::Key("escape", false);
  input::report::Key("left", false);
  Step();
  EXPECT_TRUE(input::ButtonUp("Cross"));
  EXPECT_FALSE(input::Button("Cross"));
}

TEST_F(RawInput, PressAndReleaseWithinOneFrameAreBothSeen) {
  AddButton(screen, "A", at::Size(100, 100));
  input::report::PointerMove({});
  for (const bool down : {true, false}) {
    input::report::PadButton("Start", down);
    input::report::PointerButton(input::PointerButton::kPrimary, down);
  }
  // The pointer ends far outside the button, yet the click counts: press and release are handled
  // at the position reported before them.
  input::report::PointerMove({300, 300});
  Step();
  EXPECT_TRUE(input::ButtonDown("Start") && input::ButtonUp("Start") && input::PointerDown() && input::PointerUp());
  EXPECT_THAT(clicks, ElementsAre("A"));
  Step();
  EXPECT_FALSE(input::Button("Start") || input::Pointer());
}

TEST_F(RawInput, WindowEventsArriveUnderTheirNames) {
  ASSERT_FALSE(display::Open({.size = Vec2{360, 640}, .offscreen = true}));
  // Drains the events that opening the window caused.
  PumpWindowEvents();
  for (SDL_Event event : {
           SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_KP_ENTER}}},
           SDL_Event{
               .cbutton = {.type = SDL_CONTROLLERBUTTONDOWN, .button = SDL_CONTROLLER_BUTTON_Y, .state = SDL_PRESSED}},
           SDL_Event{.caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = SDL_CONTROLLER_AXIS_LEFTY, .value = -32768}},
           SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 270, .y = 20}},
           SDL_Event{.type = SDL_QUIT},
       }) {
    // SDL copies the event into its queue, so the loop variable may go.
    SDL_PushEvent(&event);
  }
  EXPECT_TRUE(PumpWindowEvents().closed);
  Step();
  EXPECT_TRUE(input::ButtonDown("Circle") && input::ButtonDown("Triangle"));
  // SDL counts a stick pushed up as negative, so the sign is turned, and the lowest value gives
  // exactly 1.
  EXPECT_EQ(input::Axis("Vertical"), 1);
  // The window's centre is (180, 320) and one pixel is two units: (270 - 180) * 2 = 180 and (320 -
  // 20) * 2 = 600.
  EXPECT_EQ(input::PointerPosition(), (Vec2{180, 600}));
  display::Close();
}

TEST_F(Pointing, HitsWhatIsDrawnOnTop) {
  Object& low = AddButton(screen, "Low", at::Size(200, 200)).Owner();
  Object& window = screen.AddChild("Window", at::Size(100, 100));
  Object& high = AddButton(window, "High", at::Size(200, 200)).Owner();
  // Inside both buttons, which reach to 100, but outside the window, which reaches to 50.
  const Vec2 edge{80, 0};
  EXPECT_EQ(HitTest(edge), &high);
  window.Add<Mask>();
  EXPECT_EQ(HitTest(edge), &low);
  EXPECT_EQ(HitTest({}), &high);
  // A canvas of its own lifts the button out of the mask, so it is hit beyond the window again.
  high.Add<Canvas>().sortOrder = 1;
  EXPECT_EQ(HitTest(edge), &high);
  low.Add<Canvas>().sortOrder = 2;
  EXPECT_EQ(HitTest({}), &low);
  low.Add<GroupAlpha>().blocksPointer = false;
  EXPECT_EQ(HitTest({}), &high);
  high.rotation.z = 45;
  // Turned by 45 degrees, the square reaches only 100 along the diagonal, and (90, 90) lies about
  // 127 out. An unturned box would have been hit.
  EXPECT_EQ(HitTest({90, 90}), nullptr);
}

TEST_F(Pointing, AClickNeedsPressAndReleaseOnAnInteractableControl) {
  Object& panel = screen.AddChild("Panel");
  Button& button = AddButton(panel, "A", at::Size(100, 100));
  // The release is 150 units past the edge, so there is no click, but the press has already moved
  // the focus.
  Pull({}, {200, 0});
  Release();
  EXPECT_EQ(Focused(), "A");
  Tap(Vec2{200, 0});
  EXPECT_EQ(Focused(), "");
  auto& group = panel.Add<GroupAlpha>();
  group.interactable = false;
  Tap(button.Owner());
  EXPECT_THAT(clicks, IsEmpty());
  group.interactable = true;
  Tap(button.Owner());
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(Pointing, ClosingTheGateInMidPressLeavesNothingPressed) {
  Button& button = AddButton(screen, "A", at::Size(100, 100));
  Press({});
  EXPECT_EQ(button.CurrentState(), Control::State::kPressed);
  gate.SetActive(false);
  Step();
  EXPECT_EQ(button.CurrentState(), Control::State::kNormal);
  Key("return");
  // The gate is open again before the release, so only the forgotten press prevents a click.
  gate.SetActive(true);
  Release();
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Pointing, AListenerMayDestroyItsButtonOrThrow) {
  Button& doomed = AddButton(screen, "Doomed", at::Size(100, 100));
  // The listener from AddButton runs first, so the click is noted before the button goes. The
  // second tap shows that input still works after the exception.
  doomed.onClick.Connect([&] {
    Destroy(doomed.Owner());
    throw std::runtime_error("broken");
  });
  Tap(Vec2{});
  AddButton(screen, "Next", at::Size(100, 100));
  Tap(Vec2{});
  EXPECT_THAT(clicks, ElementsAre("Doomed", "Next"));
}

TEST_F(Steering, SkipsDisabledAndCoveredControlsAndRepeatsWhileHeld) {
  for (int i = 0; i < 6; ++i)
    AddButton(screen, std::to_string(i), at::TopCentre(100.0f * i, 200, 80)).interactable = i != 1;
  screen.AddChild("Cover", at::Top(200, 80)).Add<Graphic>().blocksPointer = true;
  Key("down");
  EXPECT_EQ(Focused(), "0");
  Key("right");
  EXPECT_EQ(Focused(), "0");
  input::report::Stick(1, -0.9f);
  Step(20);
  EXPECT_EQ(Focused(), "3");
  // Held longer, the stick repeats and the focus stops at the last button.
  Step(30);
  // So small a tilt counts as letting go.
  input::report::Stick(1, 0.1f);
  Key("return");
  EXPECT_THAT(clicks, ElementsAre("5"));
}

TEST_F(Steering, ATrapKeepsTheFocusAndTakesTheCancel) {
  AddButton(screen, "Behind", at::TopCentre(0, 200, 80)).Select();
  Object& popUp = screen.AddChild("PopUp");
  popUp.Add<FocusTrap>().onCancel = [this] { clicks.push_back("cancel"); };
  AddButton(popUp, "Inside", at::Size(200, 80));
  // The first Return does not reach the button behind. The first "up" brings the focus inside, the
  // second cannot leave, and the last Return clicks.
  for (const auto key : {"return", "up", "up", "return"}) Key(key);
  input::report::Key("b", true);
  Step();
  // The trap uses up the press, so nothing else sees it as a button or a key.
  EXPECT_FALSE(input::ButtonDown("Cross") || input::KeyDown("b"));
  EXPECT_THAT(clicks, ElementsAre("Inside", "cancel"));
  input::report::Key("b", false);
}

}  // namespace
}  // namespace orchard
