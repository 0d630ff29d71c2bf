/*
 * Switches the play flags between a tool's play and the game's own; each start clears the other
 * tools' flags first, so the latest tool wins.
 */
#include "core/play/test_play.h"

#include "core/play/play_request.h"
#include "core/qarv_main_system.h"

namespace orchard {
namespace {

void ClearToolFlags() {
  for (const char* flag :
       {PlayRequest::kScriptWorkFlag, PlayRequest::kStoryManagerFlag, PlayRequest::kRouteEditorFlag}) {
    PlayRequest::BoolDic[flag] = false;
  }
}

}  // namespace

void BeginTestPlay(const char* flag) {
  ClearToolFlags();
  PlayRequest::BoolDic[PlayRequest::kNormalPlayFlag] = false;
  PlayRequest::BoolDic[flag] = true;
}

void EndTestPlays() {
  // Leaving here keeps the `scenarioStart` of a normal play, which the reset below would drop.
  if (PlayRequest::Flag(PlayRequest::kNormalPlayFlag)) return;
  ClearToolFlags();
  PlayRequest::BoolDic[PlayRequest::kNormalPlayFlag] = true;
  QARVMainSystem::scenarioStart.reset();
}

}  // namespace orchard
