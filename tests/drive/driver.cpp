/*
 * Drives the whole game from outside: it reports pointer, key and pad events, steps frames and
 * looks at the scene to learn when to go on. Everything that takes time goes through Wait, which
 * in a hidden game lets requests and decoding finish, moves the simulated clock on and steps one
 * frame. The waiting methods repeat that until a condition holds or fail with an outline of the
 * scene. The tapping methods first wait for a steady target and then let the game settle. In a
 * shown game the real clock stays in use and stepFrame does the stepping.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "app/launch.h"
#include "app/screens.h"
#include "drive/view.h"
#include "engine/audio/device.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/frame_loop.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/display.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/toolkit/input_gate.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {
namespace {

// Counted in frames of 16,667 microseconds, 600 of which make ten seconds.
constexpr int kTenSeconds = 600;
constexpr int kQuietFrames = 3;
constexpr int64_t kFrameMicroseconds = 16'667;

// Callers count from the top left corner with y downwards, the world from its centre with y
// upwards. In a world of 1000 by 600, the point 100, 50 becomes -400, 250.
Vec2 ToWorld(Vec2 point) { return {point.x - WorldRoot().size.x / 2, WorldRoot().size.y / 2 - point.y}; }

std::optional<Vec2> TappablePoint(const Object& object) {
  const auto* control = object.GetAbove<Control>();
  // An object without a control above it may still be tapped; only a disabled control or closed
  // input rules it out.
  if (!InputGate::IsOpen() || (control && !control->IsInteractable())) return std::nullopt;
  return view::ReachablePoint(object);
}

std::optional<Vec2> FirstTappablePoint(const std::vector<Object*>& objects) {
  for (const Object* object : objects) {
    if (const auto point = TappablePoint(*object)) return point;
  }
  return std::nullopt;
}

void ScrollTo(const Object& object) {
  auto* view = object.GetAbove<ScrollView>();
  // An object that is already seen whole is left alone, so that the view does not move under a
  // coming tap.
  if (view && view->content && object.IsWithin(*view->content) && view::VisibleRect(object) != object.WorldRect()) {
    view->Reveal(object);
  }
}

}  // namespace

Driver::Driver(std::optional<Vec2> windowSize, bool shown)
    : trueMicroseconds_((clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds() * 1000) {
  static bool used = false;
  // The flag stays set after the driver is gone, so a second one throws even when the two do not
  // overlap.
  if (std::exchange(used, true)) throw DriveError("one driver a process: run the tests through CTest");
  Startup::IgnoreFileSizeLimit();
  if (const auto failure = display::Open({.title = "Orchard Letters", .size = windowSize, .offscreen = !shown})) {
    throw DriveError("cannot open a window: " + *failure);
  }
  audio::Open(shown ? audio::Mode::kDevice : audio::Mode::kStepped);
  // The source holds this driver's address, so the destructor has to take it away again.
  if (!shown) clock::SetSource([this] { return TrueUtc() + clockError_; });
  decoding::SetAtOnce(!shown);
  // A fixed seed gives each run the same sequence of random numbers.
  random::Seed(1);
}

Driver::~Driver() {
  // The world goes first, while the clock, sound and display that its objects may use still work.
  ShutDownWorld();
  clock::SetSource({});
  decoding::SetAtOnce(false);
  audio::Close();
  display::Close();
}

void Driver::Launch() {
  RegisterScreens();
  Startup::RuntimeInit();
}

void Driver::Fail(std::string_view why) { throw DriveError(fmt::format("{}\n{}", why, view::Outline())); }

void Driver::AwaitNetwork() {
  using Clock = std::chrono::steady_clock;
  // Once a request has outlasted the patience, later frames no longer wait for it, so a silent
  // server costs the full time once and not at every frame. Full patience returns after a frame
  // that ends with nothing pending.
  const auto deadline = Clock::now() + std::chrono::milliseconds(networkStalled_ ? 0 : networkPatience);
  for (http::Poll(); http::Pending() > 0; http::Poll()) {
    http::WaitForActivity(1);
    if (Clock::now() >= deadline) break;
  }
  networkStalled_ = http::Pending() > 0;
}

void Driver::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The count is tested before it falls: with 2, two frames pass and the third call ends the
    // process. SIGKILL cannot be caught, so no destructor or saving code runs.
    if (framesToLive && (*framesToLive)-- == 0) std::raise(SIGKILL);
    if (stepFrame) {
      stepFrame();
      continue;
    }
    // Answers and decoded files are brought in before the step, so that the frame finds them ready
    // however slow the machine is.
    AwaitNetwork();
    decoding::AwaitAll();
    trueMicroseconds_ += kFrameMicroseconds;
    StepFrame();
  }
}

void Driver::Until(const std::function<bool()>& condition, std::string_view what, int frames) {
  // The condition is tested before the first frame, so one that already holds costs no time, and
  // once more after the last frame before giving up.
  for (int waited = 0; !condition(); ++waited) {
    if (waited == frames) Fail(fmt::format("gave up waiting for {}", what));
    Wait();
  }
}

void Driver::UntilScreen(std::string_view name) {
  Until([&] { return screens::ActiveName() == name && InputGate::IsOpen(); }, fmt::format("the screen \"{}\"", name));
}

void Driver::UntilText(std::string_view text) {
  Until([&] { return InputGate::IsOpen() && SeesText(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::UntilVisible(std::string_view name) {
  Until([&] { return InputGate::IsOpen() && Sees(name); }, fmt::format("\"{}\" to show", name));
}

void Driver::UntilGone(std::string_view name) {
  Until([&] { return !Sees(name); }, fmt::format("\"{}\" to go", name));
}

std::string Driver::DismissMessage() {
  UntilVisible("Dialog/OK");
  std::string text = TextOf("Dialog/Message/Text");
  Tap("Dialog/OK");
  UntilGone("Dialog/Message/Text");
  return text;
}

void Driver::Settle() {
  for (int waited = 0, quiet = 0; quiet < kQuietFrames && waited < kTenSeconds; ++waited) {
    Wait();
    // A single busy frame sets the count back to 0, so a gap of one or two frames between two
    // requests does not end the wait. Reaching the limit is no failure.
    quiet = http::Pending() == 0 && !screens::Changing() && InputGate::IsOpen() ? quiet + 1 : 0;
  }
}

void Driver::TapOneOf(const std::function<std::vector<Object*>()>& candidates, std::string_view what) {
  // The target must hold still for a frame, or the release would miss it.
  std::optional<Vec2> point;
  const auto reachable = [&] {
    const auto objects = candidates();
    // Keeps the last frame's point beside the new one. On the first look there is none, so at
    // least one frame passes before a press. The candidates are fetched afresh each time, since
    // objects may come and go meanwhile.
    const auto before = std::exchange(point, FirstTappablePoint(objects));
    if (!point && !objects.empty()) ScrollTo(*objects.front());
    return point && before && (*point - *before).Length() < 2;
  };
  Until(reachable, fmt::format("{} to be tappable (it is hidden, covered or disabled, or input is off)", what),
        kTenSeconds);
  Press(*point);
  Settle();
}

void Driver::Tap(std::string_view name) {
  TapOneOf([&] { return view::Named(name); }, fmt::format("\"{}\"", name));
}

void Driver::TapText(std::string_view text) {
  TapOneOf([&] { return view::Showing(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::Press(Vec2 world) {
  input::report::PointerMove(world);
  // Press and release each get a frame of their own, so the game sees the button held for one.
  for (const bool down : {true, false}) {
    input::report::PointerButton(input::PointerButton::kPrimary, down);
    Wait();
  }
}

void Driver::TapAt(Vec2 point) { Press(ToWorld(point)); }

void Driver::TapTwice(std::string_view name) {
  UntilVisible(name);
  Wait(15);
  const Vec2 point = CentreOf(name);
  // With no patience, the frames of the first tap do not wait for its request, so the second can
  // land before the answer. The old value must be back before settling.
  const int patience = std::exchange(networkPatience, 0);
  TapAt(point);
  TapAt(point);
  networkPatience = patience;
  Settle();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  input::report::PointerMove(ToWorld(from));
  input::report::PointerButton(input::PointerButton::kPrimary, true);
  Wait();
  // The last step has a share of 1 and so ends exactly on the target before the release.
  for (int i = 1; i <= frames; ++i) {
    input::report::PointerMove(ToWorld(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    Wait();
  }
  input::report::PointerButton(input::PointerButton::kPrimary, false);
  Wait();
}

void Driver::Key(std::string_view name) {
  for (const bool down : {true, false}) {
    input::report::Key(name, down);
    Wait();
  }
}

void Driver::Pad(std::string_view name) {
  for (const bool down : {true, false}) {
    input::report::PadButton(name, down);
    Wait();
  }
}

void Driver::Type(std::string_view text) {
  input::report::TypedText(text);
  Wait(2);
}

// Only the difference from the true time is kept, so the device clock runs on with the frames. If
// the true time is 12:00 and 13:00 is set, it stays one hour ahead, also after PassTime.
void Driver::SetClock(DateTime local) { clockError_ = local.ToUtc() - TrueUtc(); }

void Driver::PassTime(TimeSpan span) { trueMicroseconds_ += span.TotalMilliseconds() * 1000; }

DateTime Driver::TrueUtc() const {
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(trueMicroseconds_ / 1000);
}

void Driver::Pause() { SetPaused(true); }

void Driver::Resume() { SetPaused(false); }

bool Driver::Sees(std::string_view name) const {
  return std::ranges::any_of(view::Named(name),
                             [](const Object* object) { return !view::VisibleRect(*object).Empty(); });
}

bool Driver::SeesText(std::string_view text) const { return !view::Showing(text).empty(); }

bool Driver::CanTap(std::string_view name) const { return FirstTappablePoint(view::Named(name)).has_value(); }

Object& Driver::Find(std::string_view name) const {
  const auto objects = view::Named(name);
  if (objects.empty()) Fail(fmt::format("there is no active \"{}\"", name));
  const auto visible =
      std::ranges::find_if(objects, [](const Object* each) { return !view::VisibleRect(*each).Empty(); });
  // Falls back on a hidden object, so success does not mean that the player can see it.
  return visible == objects.end() ? *objects.front() : **visible;
}

Vec2 Driver::CentreOf(std::string_view name) const {
  const Vec2 world = Find(name).WorldRect().Centre();
  // The reverse of ToWorld, so the result can be handed to TapAt.
  return {world.x + WorldRoot().size.x / 2, WorldRoot().size.y / 2 - world.y};
}

std::string Driver::TextOf(std::string_view name) const { return view::TextOf(Find(name)); }

Bitmap Driver::Picture() const { return display::Capture(); }

void Driver::Shot(const std::string& file) const {
  if (!files::Write(file, EncodePng(Picture()))) Fail(fmt::format("cannot write {}", file));
}

}  // namespace orchard
