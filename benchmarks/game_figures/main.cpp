// orchard-figures: plays the release build in a real window on the real clock and prints what it measured, one
// "name: value" a line. The first word picks the part:
//   prepare SERVER_DATA, prepare-album SERVER_DATA   make a returning player on a server kept in that folder
//   start                                           from the process's start to a title that takes input
//   road                                            from the launch along the main road to an ending
//   album N                                         replays one story N times from the album
// The rest are the game's options (--server, --data-dir, --size). `start` reads the moment its process was started from
// ORCHARD_STARTED_NS, in nanoseconds since 1970.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <numeric>

#include "app/options.h"
#include "core/settings.h"
#include "drive/reader.h"
#include "drive/road_walk.h"
#include "drive/sandbox.h"
#include "engine/scene/screens.h"
#include "engine/text/text.h"
#include "engine/toolkit/input_gate.h"
#include "game_figures/frames.h"

namespace orchard::figures {
namespace {

// The text that waits while the processor is measured, counted from the first of the road.
constexpr int kIdleText = 4;
constexpr auto kIdleTime = std::chrono::seconds(5);

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void Print(std::string_view name, double value) { std::cout << fmt::format("{}: {:.3f}\n", name, value) << std::flush; }

void PrintSpread(std::string_view name, const std::vector<double>& values) {
  Print(fmt::format("{} count", name), static_cast<double>(values.size()));
  Print(fmt::format("{} median", name), Percentile(values, 0.5));
  Print(fmt::format("{} p99", name), Percentile(values, 0.99));
  Print(fmt::format("{} max", name), values.empty() ? 0 : std::ranges::max(values));
}

int Prepare(const std::string& serverData, bool album) {
  server::LocalServer server({.dataFolder = serverData, .keepRequests = false});
  settings.apiURL = server.BaseUrl();
  server::AccountEditor account = PrepareReturningPlayer(server);
  account.SetGems(100).SetHearts(100).Edit([](auto& player) { player.loginDay = 1; });
  if (album) account.FinishScenario("ren_1_1");
  return 0;
}

// The game, with the frames and a watch on the scenario's texts.
class Figures {
 public:
  Figures(const Options& options, bool paced, Clock::time_point launched)
      : launched_(launched), game_(options.windowSize, true), frames_(paced) {
    Print("start to window ms", Milliseconds(Clock::now() - launched_));
    game_.networkPatience = 0;
    game_.stepFrame = [this] { frames_.Step(); };
    walk_.screenChanged = [this](double milliseconds) { screenTimes_.push_back(milliseconds); };
    frames_.watch = [this] { WatchTexts(); };
    game_.Launch();
    launchedAt_ = Clock::now();
  }

  // With the steps on the way, from the start of the process.
  void Start() {
    Print("start to launched ms", Milliseconds(launchedAt_ - launched_));
    game_.Until([&] { return screens::ActiveName() == "Top"; }, "the title");
    Print("start to title screen ms", Milliseconds(Clock::now() - launched_));
    game_.Until([&] { return InputGate::IsOpen() && game_.CanTap("Start"); }, "a title that takes input");
    Print("start to title ms", Milliseconds(Clock::now() - launched_));
    Print("start frames", static_cast<double>(frames_.Work().size()));
    Print("start frame work ms", std::accumulate(frames_.Work().begin(), frames_.Work().end(), 0.0));
    Print("start processor s", ProcessorSeconds());
  }

  void Road() {
    GoHome(game_);
    walk_.PutAwayPopUps();
    walk_.RensFirstChapter();

    Print("peak resident MB", PeakResidentMegabytes());
    Print("waiting text cpu cores", idleCores_);
    PrintSpread("frame work ms", frames_.Work());
    const auto& work = frames_.Work();
    Print("frames over 1 ms", static_cast<double>(std::ranges::count_if(work, [](double ms) { return ms > 1; })));
    Print("frames over 16 ms", static_cast<double>(std::ranges::count_if(work, [](double ms) { return ms > 16; })));
    for (const SlowFrame& slow : frames_.Slowest())
      std::cout << fmt::format("slow frame: {:.1f} ms on {}\n", slow.milliseconds, slow.screen);
    PrintSpread("tap to next text ms", pageTimes_);
    PrintSpread("tap to next screen ms", screenTimes_);
  }

  void Album(int replays) {
    GoHome(game_);
    walk_.PutAwayPopUps();
    game_.Tap("Footer/Menu");
    game_.Tap("Menu/ScenarioAlbum");
    game_.UntilScreen("ScenarioAlbum");
    game_.Tap("ren_stage_1/Button");
    for (int played = 1; played <= replays; ++played) {
      game_.Tap("ren_1_1/Button");
      ReadScenario(game_);
      game_.UntilScreen("ScenarioAlbum");
      game_.Settle();
      Print(fmt::format("resident MB after replay {}", played), ResidentMegabytes());
    }
  }

 private:
  // A tap passes the waiting text; the page is turned once the next text has its first letter on the screen.
  void WatchTexts() {
    Object* main = screens::Loaded("Main");
    if (!main) {
      tapped_.reset();
      waiting_ = false;
      return;
    }
    Object& canvas = *main->Find("Canvas_depth1");
    const bool waiting = canvas.Find("Message/MessageWait")->IsActive();
    const Text& label = *canvas.Find("Message/MainText")->Get<Text>();
    const bool wasWaiting = std::exchange(waiting_, waiting);
    if (canvas.Find("Select")->ChildCount() > 0) tapped_.reset();  // a choice is no page
    if (wasWaiting && !waiting) {
      tapped_ = Clock::now();
      passedText_ = label.text;
    }
    if (tapped_ && !label.text.empty() && label.text != passedText_ && label.visibleCharacters != 0) {
      pageTimes_.push_back(Milliseconds(Clock::now() - *tapped_));
      tapped_.reset();
    }
    if (!wasWaiting && waiting && ++waitingTexts_ == kIdleText) MeasureIdle();
  }

  void MeasureIdle() {
    const Clock::time_point start = Clock::now();
    const double used = ProcessorSeconds();
    while (Clock::now() - start < kIdleTime) frames_.Step();
    idleCores_ = (ProcessorSeconds() - used) / std::chrono::duration<double>(Clock::now() - start).count();
  }

  Clock::time_point launched_;
  Clock::time_point launchedAt_;
  Driver game_;
  Frames frames_;
  RoadWalk walk_{game_};
  bool waiting_ = false;
  int waitingTexts_ = 0;
  double idleCores_ = 0;
  std::optional<Clock::time_point> tapped_;
  std::string passedText_;
  std::vector<double> pageTimes_;
  std::vector<double> screenTimes_;
};

// The moment the process was started, on the steady clock.
Clock::time_point Launched() {
  const char* started = std::getenv("ORCHARD_STARTED_NS");
  if (!started) throw std::runtime_error("ORCHARD_STARTED_NS is not set");
  const auto since =
      std::chrono::system_clock::now().time_since_epoch() - std::chrono::nanoseconds(std::atoll(started));
  return Clock::now() - std::chrono::duration_cast<Clock::duration>(since);
}

int Run(std::vector<std::string> arguments) {
  if (arguments.empty()) throw std::runtime_error("say prepare, prepare-album, start, road or album");
  const std::string part = arguments.front();
  arguments.erase(arguments.begin());
  const bool hasValue = part.starts_with("prepare") || part == "album";
  const std::string value = hasValue && !arguments.empty() ? arguments.front() : "";
  if (hasValue && !arguments.empty()) arguments.erase(arguments.begin());
  const Options options = ApplyOptions(arguments);
  if (options.exitCode) return *options.exitCode;

  if (part == "prepare" || part == "prepare-album") return Prepare(value, part == "prepare-album");
  const Clock::time_point launched = part == "start" ? Launched() : Clock::now();
  if (part == "start") Print("start to main ms", Milliseconds(Clock::now() - launched));
  Figures figures(options, part != "album", launched);
  if (part == "start") figures.Start();
  if (part == "road") figures.Road();
  if (part == "album") figures.Album(std::stoi(value));
  return 0;
}

}  // namespace
}  // namespace orchard::figures

int main(int argc, char** argv) try {
  return orchard::figures::Run({argv + 1, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "orchard-figures: " << error.what() << '\n';
  return 1;
}
