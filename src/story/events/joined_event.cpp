/*
 * Gathers the steps that several event screens take with the joined event: its requests, the saved
 * route, the way into the story, refills and the album's tabs. The state lies outside, in
 * QARVMainSystem, the preferences and the album's settings, so one screen's call decides what
 * another finds later.
 */
#include "story/events/joined_event.h"

#include <algorithm>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "common/album_tabs.h"
#include "core/answer_queries.h"
#include "core/play/play_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"

namespace orchard {

using namespace QARVMainSystem;

// For "a/first.png;b/second.png" this is "first".
std::string FirstPictureName(std::string_view paths) { return FileStem(Split(paths, ';').front()); }

SpritePtr JoinedEventBanner() {
  return MyAssetBundleManager::GetAssetBundleBANNER(FileStem(GetEventCurrentBannerPath()));
}

std::vector<EventRouteStatus> StoryRoutes() {
  std::vector<EventRouteStatus> routes;
  // A copy, so that taking out the prologue leaves the event's status whole.
  if (eventStatus) routes = eventStatus->scenarioStatus;
  std::erase_if(routes, [](const EventRouteStatus& route) { return Contains(route.eventStoryID, "prologue"); });
  return routes;
}

Routine<bool> PostAboutJoinedEvent(std::string path, MyWebRequest::ErrorDialogType dialog) {
  if (!GetJoiningEvent()) co_return false;
  const Form form{{"eventID", GetJoiningEvent()->eventID}};
  co_return (co_await MyWebRequest::Post(path, dialog, form.WithLang())).answered;
}

Routine<bool> StartEventScenario(std::string scenarioID) {
  if (!GetJoiningEvent()) co_return false;
  const Form form{{"eventID", GetJoiningEvent()->eventID}, {"scenarioID", scenarioID}};
  co_return (co_await MyWebRequest::Post("event/scenario/start", YESNO, form.WithLang())).answered;
}

void PlayEventScenario(ChangeSceneAsync& switcher, std::string returnScene) {
  // The play flags and the return scene are set before the load, since "Main" is the same scene
  // whichever kind of story is played.
  isEventStoryPlay = true;
  isSideStoryPlay = false;
  PlayRequest::returnScene = std::move(returnScene);
  switcher.LoadSceneAsync("Main");
}

void ChooseEventRoute(const std::string& eventStoryID) {
  prefs::SetString(keys::kEventRouteId, eventStoryID);
  // A flag left over from the route before would make EventMain send the player back to the route
  // screen, so it goes whenever a route is chosen.
  prefs::DeleteKey(keys::kEventEndAfterFlag);
  prefs::Save();
}

void ForgetEventRoute() {
  prefs::DeleteKey(keys::kEventRouteId);
  prefs::DeleteKey(keys::kEventEndAfterFlag);
  prefs::Save();
}

void RefillEventPoints(RefillType type, int limit) { OfferRefill({.type = type, .limit = limit}); }

void AimAlbumAtEventRoute() {
  album_tabs::retTab1No = album_tabs::kEventTab;
  // Tabs count from 0 and characters from 1: character 3 gets tab 2. A character number of 0 stays
  // on tab 0 instead of -1.
  album_tabs::retTab2No = std::max(GetEventCurrentCharacterNumber() - 1, 0);
}

}  // namespace orchard
