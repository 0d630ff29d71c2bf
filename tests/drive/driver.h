// Plays the game without a window, as fast as it can, on a simulated clock and with real input events.
#pragma once

#include <atomic>
#include <stdexcept>

#include "engine/base/date_time.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace orchard {

// Says why a step failed, and what was visible.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game's state is process-wide, so a process has one driver in its life. A `name` is an object's name, or the end
// of its path with any steps left out ("Header/Gems"). Points are units from the frame's top left corner.
class Driver {
 public:
  static constexpr int kMinute = 60 * 60;

  // With `shown`, the game plays in a real window, on the real clock and with a sound device, and `stepFrame` steps it.
  explicit Driver(std::optional<Vec2> windowSize = std::nullopt, bool shown = false);
  ~Driver();

  // Runs the game's launch routine.
  void Launch();

  void Wait(int frames = 1);
  void Until(const std::function<bool()>& condition, std::string_view what = "the condition", int frames = kMinute);
  // These three also wait for input to be open.
  void UntilScreen(std::string_view name);
  void UntilText(std::string_view text);
  void UntilVisible(std::string_view name);
  void UntilGone(std::string_view name);
  // Steps until no request or screen change is under way and input is open, for ten seconds at most.
  void Settle();

  // Gives the target ten seconds to come within reach, scrolling to it if need be; then presses, releases and settles.
  void Tap(std::string_view name);
  void TapText(std::string_view text);
  // Once the target shows and its fade is over, two presses on the same spot, the second before the first has been
  // answered, as an impatient player makes them; then settles.
  void TapTwice(std::string_view name);
  // One frame down and one up, whatever is there.
  void TapAt(Vec2 point);
  // Waits for the shared dialog's message with its OK, gives its text, taps OK and waits for it to go.
  std::string DismissMessage();
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Key(std::string_view name);
  void Pad(std::string_view name);
  void Type(std::string_view text);

  // The device's clock. The true time, which a server goes by, moves only with the frames and with `PassTime`.
  void SetClock(DateTime local);
  void PassTime(TimeSpan span);
  DateTime TrueUtc() const;
  void Pause();
  void Resume();

  bool Sees(std::string_view name) const;
  bool SeesText(std::string_view text) const;
  bool CanTap(std::string_view name) const;
  // The active object of that name, preferring one that is visible.
  Object& Find(std::string_view name) const;
  Vec2 CentreOf(std::string_view name) const;
  std::string TextOf(std::string_view name) const;
  Bitmap Picture() const;
  void Shot(const std::string& file) const;

  // How long, in real milliseconds, a frame waits for the requests under way, so that each takes one frame however busy
  // the machine is. With 0, frames pass while they run.
  int networkPatience = 3000;
  // When set, the process ends by a signal once that many more frames have passed, whatever step is under way.
  std::optional<int> framesToLive;
  // Takes the place of the simulated frame in a shown game, where it is the caller's to pace, draw and measure.
  std::function<void()> stepFrame;

 private:
  [[noreturn]] static void Fail(std::string_view why);
  void AwaitNetwork();
  void TapOneOf(const std::function<std::vector<Object*>()>& candidates, std::string_view what);
  void Press(Vec2 world);

  std::atomic<int64_t> trueMicroseconds_;
  TimeSpan clockError_;
  bool networkStalled_ = false;
};

}  // namespace orchard
