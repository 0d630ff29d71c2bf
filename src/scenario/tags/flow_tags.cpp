/*
 * Decides where reading goes after a tag. Tags that leave the screen start the departure and then
 * set play.leftScreen. Choices are gathered by SelAdd and offered by Select; a map is reset by
 * MapInit, filled by MapSet and opened by MapSelect, in that order. Next only records a file or a
 * target in the player. The choice, map and jump tags that act on the player do nothing while
 * play.convert is set.
 */
#include "scenario/tags/flow_tags.h"

#include "assets/audio/audio_manager.h"
#include "core/play/play_request.h"
#include "core/player_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "scenario/map/map_select_data.h"
#include "scenario/reading/play_exits.h"
#include "scenario/script/script_source.h"
#include "stage/script/tag_line.h"

namespace orchard::tag {
namespace {

constexpr std::string_view playerdefaultname = "default";

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> CloseReplay(TagPlayer& play) {
  // Sound stops at once and the curtain is awaited, so EndPlay runs only when the pictures have
  // been dealt with.
  AudioManager::Instance().StopAllAudio();
  co_await play.stage->AllImageDelete(kCurtainLine);
  EndPlay();
  play.leftScreen = true;
}

// Without an eval the condition holds. The test for a changed player name is answered here by
// comparing with the default name; any other eval is looked up as a flag.
bool ConditionHolds(const std::string& line) {
  if (Contains(line, "!(f.isDefaultName)")) return PlayerNames::playername != playerdefaultname;
  return !Contains(line, "eval=") || PlayRequest::Flag(Attribute(line, " eval").value_or(""));
}

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> StillReplayEnd(TagPlayer& play, std::string) {
  // This tag and ReplayEnd share the replays between them through isStillRePlay: each replay is
  // closed by one of the two and reads past the other. A normal play reads past both.
  if (!PlayRequest::isNormalPlay && PlayRequest::isStillRePlay) co_await CloseReplay(play);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> ReplayEnd(TagPlayer& play, std::string) {
  if (!PlayRequest::isNormalPlay && !PlayRequest::isStillRePlay) co_await CloseReplay(play);
}

void Movie(TagPlayer& play, const std::string& line) {
  // The name is only checked for here; LeaveForMovie receives the script and the line number, not
  // the file.
  if (!FileAttribute(line)) return log::Warning("the movie tag names no file");
  LeaveForMovie(play.script, play.loadline);
  play.leftScreen = true;
}

void NameEdit(TagPlayer& play, const std::string&) {
  // Returns before leftScreen is set, so reading simply goes on.
  if (ScriptSource::Record().isSkipNameEdit) return;
  LeaveForNameEntry(play.script, play.loadline);
  play.leftScreen = true;
}

void PeepEnd(TagPlayer& play, const std::string&) {
  if (!PlayRequest::isPeep) return;
  EndPeep();
  play.leftScreen = true;
}

void RouteSelect(TagPlayer& play, const std::string&) {
  LeaveThroughHub("RouteSelect");
  play.leftScreen = true;
}

// The tag's own name is the macro to run. This is no coroutine and its line ends with the call, so
// the name is handed on as a string of its own.
Routine<> Macro(TagPlayer& play, std::string line) { return play.runMacro(std::string(TagName(line))); }

void SelAdd(TagPlayer& play, const std::string& line) {
  if (play.convert) return;
  // Only the first choice of a group notes the surrounding macros; it must be tested before Add,
  // which ends the emptiness.
  if (play.choices->Choices().empty()) play.choicesInMacros = play.InMacrosHere();
  // The choice is stored with the line before loadline: at 12 it gets 11.
  play.choices->Add(Choice::Read(line), play.loadline - 1);
}

void NoteSelect(StoryVariables& story, const std::string&) { story.jump.Drop(); }

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> Select(TagPlayer& play, std::string) {
  if (play.convert) co_return;
  if (play.choices->Choices().empty()) co_return log::Warning("there is nothing to choose from");
  co_await play.offerChoices();
}

void MapInit(TagPlayer& play, const std::string& line) {
  // Assigning a fresh value also resets all the points, so nothing set for an earlier map remains.
  if (!play.convert) mapSelectData = {.mapNo = NumberAttribute(line, " mapNo=").value_or(0)};
}

void MapSet(TagPlayer& play, const std::string& line) {
  if (play.convert) return;
  const int point = NumberAttribute(line, " selectNo=").value_or(0);
  // The number indexes the items, so a negative one or one equal to their count is refused. A
  // missing number means point 0.
  if (point < 0 || point >= std::ssize(mapSelectData.items)) return log::Warning("a map has no such point");
  MapSelectDataItem& item = mapSelectData.items[point];
  // Attributes that are left out keep the point's values, so several tags can build up one point.
  // Each of them also switches the point on.
  item.nextScenario = Attribute(line, " storage=").value_or(item.nextScenario);
  item.charaIconNo = NumberAttribute(line, " charaIcon=").value_or(item.charaIconNo);
  if (const auto mark = Attribute(line, " supIcon=")) item.isOnSupIcon = EqualsIgnoringCase(*mark, "true");
  item.isOnSelectPoint = true;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> MapSelect(TagPlayer& play, std::string) {
  if (play.convert) co_return;
  // Unlike at the end of a replay, the sound plays on until the curtain is done.
  co_await play.stage->AllImageDelete(kCurtainLine);
  AudioManager::Instance().StopAllAudio();
  // Set before the load starts, so the flag is already true when the map screen comes up.
  ScriptSource::isAtMap = true;
  screens::LoadAsync("Map");
  play.leftScreen = true;
}

void Next(TagPlayer& play, const std::string& line) {
  if (play.convert) return;
  // A file takes precedence over a target. If the line also has an eval, the file is not taken and
  // the target is not looked at either.
  if (auto file = FileAttribute(line)) {
    if (!Contains(line, "eval=")) play.nextFile = std::move(file);
  } else if (auto target = Attribute(line, " target"); target && ConditionHolds(line)) {
    play.target = std::move(*target);
  }
}

}  // namespace orchard::tag
