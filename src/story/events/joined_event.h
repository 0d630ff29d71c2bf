// What the event screens do alike with the joined event and its chosen route.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "common/openers/openers.h"
#include "core/my_web_request.h"
#include "core/records/event.h"
#include "engine/graphics/sprite.h"

namespace orchard {

using EventRouteStatus = QARVMainSystem::EventStatusScenarioStatus;
using EventNextScenario = QARVMainSystem::EventStatusScenarioStatusNextScenario;

constexpr int kNoPointLimit = 999'999;

// The name of the first picture in a ";"-separated list of paths.
std::string FirstPictureName(std::string_view paths);
SpritePtr JoinedEventBanner();
// All of the event's routes but its prologue.
std::vector<EventRouteStatus> StoryRoutes();

// Posts to `path` about the joined event; true when it was answered. Without a joined event nothing is sent.
Routine<bool> PostAboutJoinedEvent(std::string path, MyWebRequest::ErrorDialogType dialog);
Routine<bool> StartEventScenario(std::string scenarioID);
// Plays the scenario that was started last, and comes back to `returnScene`.
void PlayEventScenario(ChangeSceneAsync& switcher, std::string returnScene = "EventMain");

void ChooseEventRoute(const std::string& eventStoryID);
void ForgetEventRoute();

// For a player without gems, the gem shop opens instead.
void RefillEventPoints(RefillType type, int limit = kNoPointLimit);
// Makes the story album open on the events of the route's character.
void AimAlbumAtEventRoute();

}  // namespace orchard
