/*
 * Drains SDL's event queue and passes on what it finds: input goes to the report functions, window
 * changes to the display or into the returned WindowNews. Positions are converted from window
 * points to pixels and then to world units on the way. Since reports are merely queued, they show
 * in the input state after its next BeginFrame. Before polling, the input method is switched on or
 * off to match whether a field is being edited.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include "engine/base/strings.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/input/typing.h"

namespace orchard {
namespace {

namespace report = input::report;

// The names must match those in the input state's bindings and axes, or a pad button and its keys
// would read as different buttons.
constexpr std::pair<SDL_GameControllerButton, std::string_view> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_B, "Circle"},
    {SDL_CONTROLLER_BUTTON_A, "Cross"},
    {SDL_CONTROLLER_BUTTON_Y, "Triangle"},
    {SDL_CONTROLLER_BUTTON_X, "Square"},
    {SDL_CONTROLLER_BUTTON_BACK, "Select"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Left Shoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Right Shoulder"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Dleft"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "Dup"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Dright"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Ddown"},
};

// Events count in the window's points, which a dense display makes larger than pixels.
float PixelsPerPoint(SDL_Window* window) {
  int width = 0;
  if (window) SDL_GetWindowSize(window, &width, nullptr);
  // 1600 pixels across a window 800 points wide give 2. Without a window, or with one of no width,
  // points count as pixels, which also avoids dividing by zero.
  return width > 0 ? display::PixelSize().x / static_cast<float>(width) : 1;
}

void MovePointer(Uint32 windowId, int x, int y) {
  const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
  report::PointerMove(display::PixelToWorld(point * PixelsPerPoint(SDL_GetWindowFromID(windowId))));
}

// The first finger arrives as a mouse too.
void HandleMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Moves first, because the press or release step records wherever the pointer then stands, and a
  // finger can land far from its last place.
  MovePointer(event.windowID, event.x, event.y);
  if (event.button == SDL_BUTTON_LEFT) report::PointerButton(input::PointerButton::kPrimary, down);
  if (event.button == SDL_BUTTON_RIGHT) report::PointerButton(input::PointerButton::kSecondary, down);
  // A lifted finger hovers nowhere, so the pointer leaves after its release; a mouse stays where
  // it is.
  if (!down && event.which == SDL_TOUCH_MOUSEID) report::PointerLeave();
}

void HandleKey(const SDL_KeyboardEvent& event) {
  // The system's repeats are dropped because typing times its own.
  if (event.repeat) return;
  // Android's back button acts as escape, and so as whatever escape is bound to.
  const SDL_Keycode key = event.keysym.sym == SDLK_AC_BACK ? SDL_Keycode{SDLK_ESCAPE} : event.keysym.sym;
  report::Key(ToLower(SDL_GetKeyName(key)), event.state == SDL_PRESSED);
}

void HandlePadButton(const SDL_ControllerButtonEvent& event) {
  for (const auto& [button, name] : kPadButtons) {
    if (button == event.button) report::PadButton(name, event.state == SDL_PRESSED);
  }
}

void HandleStick(const SDL_ControllerAxisEvent& event) {
  // The negative end reaches -32768 against a divisor of 32767, a little past -1; the stick report
  // clamps it.
  const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) report::Stick(0, tilt);
  // SDL counts a stick's y downwards, while "Vertical" is positive for up.
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) report::Stick(1, -tilt);
}

void HandleWindow(const SDL_WindowEvent& event, WindowNews& news) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // With several such events in one pump the last decides, so the two flags are never both set
      // here. Maximising counts as restored.
      news.minimised = event.event == SDL_WINDOWEVENT_MINIMIZED;
      news.restored = !news.minimised;
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return display::Invalidate();
    case SDL_WINDOWEVENT_LEAVE: return report::PointerLeave();
    default: return;
  }
}

void Translate(const SDL_Event& event, WindowNews& news) {
  switch (event.type) {
    case SDL_QUIT: news.closed = true; return;
    case SDL_WINDOWEVENT: return HandleWindow(event.window, news);
    case SDL_MOUSEMOTION: return MovePointer(event.motion.windowID, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL: return report::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    // Asks the touch device for its present count instead of adding and subtracting, so a lost
    // event cannot leave the count off.
    case SDL_FINGERUP: return report::Fingers(SDL_GetNumTouchFingers(event.tfinger.touchId));
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return report::TypedText(event.text.text);
    case SDL_TEXTEDITING: return report::Composition(event.edit.text);
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal `which` is an instance id, whereas on arrival it is a device index, hence the
      // lookup here.
      return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return HandleStick(event.caxis);
    default: return;
  }
}

// The input method is awake only while a field is being edited, so that it does not eat the game's keys.
void SteerInputMethod() {
  const bool awake = SDL_IsTextInputActive();
  if (!typing::IsActive()) {
    if (awake) SDL_StopTextInput();
    return;
  }
  static Rect announced;
  // While awake, SDL is told again only when the caret has moved. When asleep, the place is sent
  // even if unchanged, because the input method has yet to be started.
  if (awake && announced == typing::caretPlace) return;
  announced = typing::caretPlace;
  const float density = PixelsPerPoint(SDL_GetKeyboardFocus());
  // World y runs up and pixel y down, so the caret's `max` is its top. A caret from pixel row 200
  // to 240 at density 2 becomes a place at 100, 20 points high.
  const Vec2 top = display::WorldToPixel(announced.max) / density;
  const Vec2 bottom = display::WorldToPixel(announced.min) / density;
  SDL_Rect place{static_cast<int>(top.x), static_cast<int>(top.y), 1, static_cast<int>(bottom.y - top.y)};
  // Set before starting, so that the input method opens at the caret and not at an earlier place.
  SDL_SetTextInputRect(&place);
  if (!awake) SDL_StartTextInput();
}

}  // namespace

WindowNews PumpWindowEvents() {
  // Tried once; the game plays on without pads.
  [[maybe_unused]] static const int padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SteerInputMethod();
  WindowNews news;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, news);
  return news;
}

}  // namespace orchard
