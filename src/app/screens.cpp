#include "app/screens.h"

#include "assets/download/download_layout.h"
#include "assets/flow/route_select_layout.h"
#include "assets/flow/stopover_layout.h"
#include "assets/loading/loading_layout.h"
#include "engine/scene/screens.h"
#include "scenario/main_layout.h"
#include "scenario/map/map_layout.h"
#include "scenario/movie/movie.h"
#include "story/home/my_page_layout.h"

namespace orchard {

void RegisterScreens() {
  const std::vector<screens::Entry> table{
      // Start-up and account

      // Settings and menus

      // Loading and the hub
      {"Loading", BuildLoading},
      {"DownloadAssets", BuildDownloadAssets},
      {"Stopover", BuildStopover},
      {"RouteSelect", BuildRouteSelect},

      // Scenario
      {"Main", [](Object& screen) { BuildMain(screen, {}); }},
      {"Map", BuildMap},
      {"Movie", BuildMovie},

      // Home and story
      {"MyPage", BuildMyPage},

      // Events

      // Albums and galleries

      // Economy

      // Side features

      // Tools
  };
  for (const screens::Entry& entry : table) screens::Register(entry);
}

}  // namespace orchard
