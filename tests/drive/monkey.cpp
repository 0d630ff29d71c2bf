/*
 * Plays at random and looks for places where the game gets stuck or logs a serious error. Each
 * round makes one action by a weighted roll and then steps a few frames, and after each of these
 * the watcher checks the scene. The first finding ends the run, as does the game's own wish to
 * quit or the frame limit. The report collects the counts, the screens seen and the last actions.
 * Stalls lower the driver's network patience for a while, so the original value is kept and put
 * back.
 */
#include "drive/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/view.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/frame_loop.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/input_gate.h"

namespace orchard {
namespace {

constexpr std::string_view kKeys[] = {"return", "escape",    "space", "up", "down", "left",
                                      "right",  "backspace", "b",     "5",  "r",    "t"};
constexpr std::string_view kPadButtons[] = {"Circle", "Cross", "Triangle", "Square", "Start",         "Select",
                                            "Dleft",  "Dup",   "Dright",   "Ddown",  "Left Shoulder", "Right Shoulder"};
constexpr std::string_view kTexts[] = {"Robin",    "あいうえお",
                                       "林檎の木", "x",
                                       "  ",       "O'Brien \"Ash\" <b>",
                                       "🍎🍏",     "Ein sehr langer Name, der in kein Feld passt",
                                       "[主人公]", "123456"};
constexpr int kRemembered = 12;
constexpr int kLookEvery = 30;

// Log lines that no fault of the server excuses: a hook or routine that failed, or a screen that is not there.
bool IsFinding(std::string_view line) {
  return Contains(line, "used a link that is unset") || Contains(line, "A routine of") ||
         Contains(line, "There is no screen named") || Contains(line, "could not be built");
}

template <typename List>
std::string_view Pick(const List& list, int index) {
  // The remainder keeps the index inside the list: with 12 keys, 25 gives entry 1, "escape".
  return list[static_cast<size_t>(index) % std::size(list)];
}

}  // namespace

Monkey::Monkey(Driver& game, server::LocalServer& server, uint32_t seed)
    : game_(game), server_(server), random_(seed), patience_(game.networkPatience) {}

MonkeyReport Monkey::Play(int frames) {
  // The listener holds this object's address and must be removed before the method returns. Only
  // the first finding is kept, as later errors may just follow from it.
  log::SetListener([this](log::Level level, std::string_view line) {
    if (level == log::Level::kError && report_.finding.empty() && IsFinding(line)) report_.finding = std::string(line);
  });
  while (report_.frames < frames && report_.finding.empty() && !QuitRequested()) {
    Act();
    Step(1 + Chance(20));
  }
  report_.quit = QuitRequested();
  log::SetListener({});
  // A stall may still be running when the loop ends, so the server and the patience are reset for
  // whoever uses the game next.
  server_.ClearFaults();
  game_.networkPatience = patience_;
  return report_;
}

void Monkey::Act() {
  ++report_.actions;
  // Each limit below is the sum of the shares so far: 55 in 100 for controls, 12 for any point, 6
  // for drags, 8 for keys, 6 for the pad, 4 for text, and 3 each for pauses, clocks and server
  // faults. Every action is remembered before it runs, so its entry shows the frame and screen
  // where it began.
  const int roll = Chance(100);
  const Vec2 size = WorldRoot().size;
  // Values in braces are worked out from left to right, so a seed always gives the same x and y.
  const auto anywhere = [&] { return Vec2{Share() * size.x, Share() * size.y}; };
  if (roll < 55) return TapSomething();
  if (roll < 67) {
    const Vec2 point = anywhere();
    Remember(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    return game_.TapAt(point);
  }
  if (roll < 73) {
    const Vec2 from = anywhere(), to = anywhere();
    Remember(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    return game_.Drag(from, to, 2 + Chance(20));
  }
  if (roll < 81) {
    const auto key = Pick(kKeys, Chance(100));
    Remember(fmt::format("key {}", key));
    return game_.Key(key);
  }
  if (roll < 87) {
    const auto button = Pick(kPadButtons, Chance(100));
    Remember(fmt::format("pad {}", button));
    return game_.Pad(button);
  }
  if (roll < 91) {
    const auto text = Pick(kTexts, Chance(100));
    Remember(fmt::format("type {}", text));
    return game_.Type(text);
  }
  if (roll < 94) {
    const int frames = 10 + Chance(300);
    Remember(fmt::format("pause for {} frames", frames));
    game_.Pause();
    game_.Wait(frames);
    // These frames bypass Step, so they are added by hand, and the watcher does not count them as
    // time without input.
    report_.frames += frames;
    return game_.Resume();
  }
  if (roll < 97) {
    const int choice = Chance(10);
    const DateTime trueLocal = game_.TrueUtc().ToLocal();
    // Half of these rolls move the true time, and the device clock with it, by 1 to 30 hours.
    if (choice < 5) {
      const int hours = 1 + Chance(30);
      Remember(fmt::format("pass {} hours", hours));
      return game_.PassTime(TimeSpan::FromMilliseconds(int64_t{hours} * 3600 * 1000));
    }
    // Choices 5 to 7 put the device clock 11 to 60 minutes ahead of the true time; 8 and 9 set it
    // right again.
    const int minutesAhead = choice < 8 ? 11 + Chance(50) : 0;
    Remember(fmt::format("set the device clock {} minutes ahead", minutesAhead));
    return game_.SetClock(trueLocal + TimeSpan::FromMilliseconds(int64_t{minutesAhead} * 60 * 1000));
  }
  BreakTheServer();
}

void Monkey::TapSomething() {
  const auto controls = view::Tappable();
  // With nothing to tap the turn passes without an entry; the watcher decides whether that lasts
  // too long.
  if (controls.empty()) return;
  const Object& control = *controls[static_cast<size_t>(Chance(static_cast<int>(controls.size())))];
  const auto point = view::ReachablePoint(control);
  if (!point) return;
  Remember(fmt::format("tap {}", control.Path()));
  const Vec2 half = WorldRoot().size / 2;
  // The reachable point is in world units, but TapAt expects them from the top left corner.
  game_.TapAt({point->x + half.x, half.y - point->y});
}

void Monkey::BreakTheServer() {
  ++report_.faults;
  const int choice = Chance(6);
  using server::Fault;
  const Fault faults[] = {Fault::Answer(500), Fault::Answer(429), Fault::DropBefore(),
                          Fault::DropAfter(), Fault::Garble(),    Fault::Stall()};
  // The choice indexes the list above, so its length and the range of the roll must stay equal.
  const Fault& fault = faults[choice];
  if (fault.kind == Fault::Kind::Stall) {
    stallLeft_ = 30 + Chance(600);
    game_.networkPatience = 0;  // frames pass while the stalled request waits
    Remember(fmt::format("stall the server for {} frames", stallLeft_));
  } else {
    Remember(fmt::format("the next answer fails ({})", choice));
  }
  // The fault waits for whichever request comes next and is spent on that one.
  server_.Inject("*", fault, 1);
}

void Monkey::Remember(std::string action) {
  auto& last = report_.lastActions;
  last.push_back(fmt::format("{:>8} {:<16} {}", report_.frames, screens::ActiveName(), action));
  // Drops the oldest entry, so the report ends with the 12 actions that led up to the finding.
  if (last.size() > kRemembered) last.erase(last.begin());
}

void Monkey::Step(int frames) {
  // Stops at once when a finding turns up, so the frame count tells when it happened.
  for (int i = 0; i < frames && report_.finding.empty(); ++i) {
    game_.Wait();
    ++report_.frames;
    Watch();
  }
}

void Monkey::Watch() {
  const std::string screen(screens::ActiveName());
  if (!screen.empty() && std::ranges::find(report_.screens, screen) == report_.screens.end()) {
    report_.screens.push_back(screen);
  }
  if (stallLeft_ > 0) {
    --stallLeft_;
    if (stallLeft_ == 0) {
      // Ends the stall by removing every injected fault, and lets frames wait for requests again.
      server_.ClearFaults();
      game_.networkPatience = patience_;
    }
  }
  const bool stalled = stallLeft_ > 0;
  // A closed gate counts only while the server is not stalled, since waiting for an answer may
  // rightly keep input off. One open frame starts the count again.
  gateOffFor_ = !InputGate::IsOpen() && !stalled ? gateOffFor_ + 1 : 0;
  // Looking for controls is slow, so it is done twice a second.
  if (report_.frames % kLookEvery == 0) {
    // Each look stands for the 30 frames since the last one, which keeps this count in frames like
    // the other, so both can be held against the same limit.
    deadEndFor_ = InputGate::IsOpen() && view::Tappable().empty() ? deadEndFor_ + kLookEvery : 0;
  }
  if (gateOffFor_ > kStuckFrames) report_.finding = fmt::format("input stayed off on \"{}\"", screen);
  if (deadEndFor_ > kStuckFrames) report_.finding = fmt::format("nothing led on from \"{}\"", screen);
}

}  // namespace orchard
