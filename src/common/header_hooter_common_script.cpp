#include "common/header_hooter_common_script.h"

#include <algorithm>

#include "assets/flow/change_scene_async.h"
#include "core/play/play_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"

namespace orchard::HeaderHooterCommonScript {
namespace {

constexpr std::string_view kWithoutBars[] = {
    "Main", "Stopover", "Top", "Loading", "DownloadAssets", "PrivacyPolicy", "LoginBonus", "HowToPlay",
    "ScriptWorkTitle", "PrologueEnd", "BirthDayRegist", "RouteSelect",
    // What a story opens, and the pad title with its rooms: they fill the display and have their own way back.
    "Config_Main", "Map", "Movie", "Logo", "Title", "Home", "CGmode", "SceneReplayRoom", "MusicRoom", "MovieRoom",
    "KanaName"};

constexpr std::string_view kWithoutHeader[] = {"EventEndMission", "EventRoute", "EventMain",
                                               "EventMission",    "EventData",  "EventEndingAfter"};

// From the title nothing is downloaded yet, so the pages that the bars lead to could not be shown.
bool CameFromTitle() {
  const auto& trail = ChangeSceneAsync::returnSceneName;
  return !trail.empty() && trail.back() == "Top";
}

}  // namespace

bool CheckHeaderFooter(std::string_view screen, Type type) {
  if (QARVMainSystem::isPrologue || PlayRequest::advReturn || WorldRoot().size == screens::kLandscape) return false;
  if (std::ranges::count(kWithoutBars, screen) > 0) return false;
  if (type == Type::Header && std::ranges::count(kWithoutHeader, screen) > 0) return false;
  if (screen == "LanguageSelect") return prefs::GetInt(keys::kFirstStartup) != 0 && !CameFromTitle();
  return prefs::GetInt(keys::kCharaSelected) != 0;
}

}  // namespace orchard::HeaderHooterCommonScript
