/*
 * Decides which screen follows the play and leaves the requests that the next screen reads.
 * Requests are set before the screen is loaded, and those meant for one use are cleared as they
 * are read. Most exits stop the audio and pass through "Stopover", which is given the real
 * destination.
 */
#include "scenario/reading/play_exits.h"

#include <utility>

#include "assets/audio/audio_manager.h"
#include "assets/flow/stopover.h"
#include "core/play/movie_request.h"
#include "core/play/play_history.h"
#include "core/play/play_request.h"
#include "engine/scene/screens.h"
#include "scenario/script/script_source.h"
#include "ui/hand_over/return_points.h"

namespace orchard {
namespace {

constexpr std::pair<const char*, const char*> kAuthoringScreens[] = {
    {PlayRequest::kScriptWorkFlag, "ScriptWorkTitle"},
    {PlayRequest::kStoryManagerFlag, "StoryManager"},
    {PlayRequest::kRouteEditorFlag, "EventRoute_Scenario_Manager"}};

void EndReplay() {
  PlayHistory::InitBackLog();
  PlayRequest::isNormalPlay = true;
  LeaveThroughHub(std::exchange(PlayRequest::isStillRePlay, false) ? "CGmode" : "SceneReplayRoom");
}

// Without a requested scene the way leads to "Story".
std::string TakeReturnScene() {
  return PlayRequest::returnScene.empty() ? "Story" : std::exchange(PlayRequest::returnScene, "");
}

void Interrupt(const std::string& script, int linesRead) {
  PlayRequest::advReturn = true;
  // Stored one higher than the count; `Restarter::Begin` takes the one off again. After 12 lines
  // read this is 13, and reading goes on at index 12.
  PlayRequest::advReturnLine = linesRead + 1;
  PlayRequest::playByName = script != ScriptSource::Record().key;
}

}  // namespace

void EndPlay() {
  // A replay is settled first, so the authoring flags count only in normal play.
  if (!PlayRequest::isNormalPlay) return EndReplay();
  // The first flag that is set wins, in the order of the table.
  for (const auto& [flag, screen] : kAuthoringScreens) {
    if (!PlayRequest::Flag(flag)) continue;
    AudioManager::Instance().StopAllAudio();
    return screens::Load(screen);
  }
  PlayHistory::InitBackLog();
  Stopover::scenarioEnded = true;
  ReturnSelectUI::returnUIName = "Title1";
  ReturnSelectUI::returnShowType = "Show";
  LeaveThroughHub(TakeReturnScene());
}

void EndPeep() { LeaveThroughHub(TakeReturnScene()); }

void LeaveThroughHub(std::string destination) {
  AudioManager::Instance().StopAllAudio();
  Stopover::nextScene = std::move(destination);
  Stopover::nowloading = true;
  screens::Load("Stopover");
}

void LeaveForNameEntry(const std::string& script, int linesRead) {
  Interrupt(script, linesRead);
  LeaveThroughHub("ChangeName");
}

void LeaveForMovie(const std::string& script, int linesRead) {
  Interrupt(script, linesRead);
  // The film's screen loads "Main" itself when it is done, and stops the audio when it starts.
  MovieRequest::nextscene = "Main";
  screens::LoadAsync("Movie");
}

}  // namespace orchard
