/*
 * Turns one line of text into one action on the game. A table pairs the opening words of a command
 * with a small function; the first entry that fits gets the rest of the line as its argument, acts
 * through the driver and may leave text to print. Errors leave as a DriveError, whether the line
 * is malformed or the driver gave up.
 */
#include "drive/commands.h"

#include <csignal>

#include "core/play/play_request.h"
#include "drive/reader.h"
#include "drive/sandbox.h"
#include "drive/view.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "platform/local/stand_ins.h"

namespace orchard {
namespace {

struct Call {
  Driver& game;
  std::string argument;
  std::string output;

  // Counts words from 0: for the argument "100 200", index 1 gives 200. A word that is missing or
  // no number ends the command with an error.
  float Number(size_t index) const {
    const auto words = Split(argument, ' ');
    const auto number = index < words.size() ? ParseFloat(words[index]) : std::nullopt;
    if (!number) throw DriveError("\"" + argument + "\" lacks a number");
    return *number;
  }
  void Print(const Transcript& lines) { output = Join(lines, "\n") + "\n"; }
  // Each point takes two words, so in "drag 10 20 30 40" point 1 reads words 2 and 3 and is 30,
  // 40.
  Vec2 Point(size_t index) const { return {Number(2 * index), Number(2 * index + 1)}; }
  DateTime Date() const {
    const auto date = DateTime::Parse(argument);
    if (!date) throw DriveError("\"" + argument + "\" is not like 2030-01-31 05:00:00");
    return *date;
  }
};

// The request is filled in before the load, so that it is in place when the screen starts.
void Play(const std::string& script) {
  PlayRequest::scenario = script;
  PlayRequest::playByName = true;
  screens::Load("Main");
}

// The functions are plain pointers, so an entry's lambda cannot capture anything; whatever it
// needs must come through the Call.
struct Command {
  std::string_view words;
  void (*run)(Call&);
};

// A longer form stands before the one that it begins with.
constexpr Command kCommands[] = {
    {"wait", [](Call& call) { call.game.Wait(static_cast<int>(call.Number(0))); }},
    {"until screen", [](Call& call) { call.game.UntilScreen(call.argument); }},
    {"until text", [](Call& call) { call.game.UntilText(call.argument); }},
    {"until visible", [](Call& call) { call.game.UntilVisible(call.argument); }},
    {"tap text", [](Call& call) { call.game.TapText(call.argument); }},
    {"tap at", [](Call& call) { call.game.TapAt(call.Point(0)); }},
    {"tap", [](Call& call) { call.game.Tap(call.argument); }},
    {"drag", [](Call& call) { call.game.Drag(call.Point(0), call.Point(1)); }},
    {"key", [](Call& call) { call.game.Key(call.argument); }},
    {"pad", [](Call& call) { call.game.Pad(call.argument); }},
    {"type", [](Call& call) { call.game.Type(call.argument); }},
    {"clock", [](Call& call) { call.game.SetClock(call.Date()); }},
    {"pause", [](Call& call) { call.game.Pause(); }},
    {"resume", [](Call& call) { call.game.Resume(); }},
    {"kill after", [](Call& call) { call.game.framesToLive = static_cast<int>(call.Number(0)); }},
    {"kill", [](Call&) { std::raise(SIGKILL); }},
    {"store offline", [](Call&) { platform::Local().store.reachable = false; }},
    {"home", [](Call& call) { GoHome(call.game); }},
    {"play", [](Call& call) { Play(call.argument); }},
    {"read until", [](Call& call) { call.Print(ReadUntil(call.game, call.argument)); }},
    {"read choosing",
     [](Call& call) { call.Print(ReadScenario(call.game, Always(static_cast<int>(call.Number(0))))); }},
    {"read", [](Call& call) { call.Print(ReadScenario(call.game)); }},
    {"load over", [](Call& call) { screens::Load(call.argument, LoadMode::kAdditive); }},
    {"load", [](Call& call) { screens::Load(call.argument); }},
    {"dump", [](Call& call) { call.output = view::Dump() + "\n"; }},
    {"look", [](Call& call) { call.output = view::Outline() + Join(view::TextFaults(), "\n") + "\n"; }},
    {"shot", [](Call& call) { call.game.Shot(call.argument); }},
};

}  // namespace

std::string RunCommand(Driver& game, const std::string& line) {
  // The mark of a comment must be the first character, with no space before it.
  if (Trim(line).empty() || line.starts_with('#')) return "";
  for (const Command& command : kCommands) {
    const size_t length = command.words.size();
    // The words must be followed by a space or the end of the line, so "tapping" does not pass for
    // "tap".
    if (!line.starts_with(command.words) || (line.size() > length && line[length] != ' ')) continue;
    // The argument starts after the space. For a bare "pause" that would be position 6 in a line
    // of 5 characters, where substr throws; the limit gives an empty argument instead.
    Call call{game, line.substr(std::min(length + 1, line.size()))};
    command.run(call);
    return call.output;
  }
  throw DriveError("no such command");
}

}  // namespace orchard
