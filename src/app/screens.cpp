/*
 * Fills the engine's registry of screens, which ties a screen's name to the function that builds
 * it. Each layout header above supplies one or more of those functions, and RegisterScreens lists
 * them in one table and hands the rows over. Run calls it once, after the window and the sound are
 * open and before Startup::RuntimeInit, which asks for the first screen and so needs the names in
 * place. Other code knows screens by these strings: ShowInterstitialScript, for one, compares the
 * active name with "Story" and "StorySelectEnd".
 */
#include "app/screens.h"

#include "account/language/language_layout.h"
#include "account/menu/menu_layout.h"
#include "account/my_data/my_data_layout.h"
#include "account/pad_title/title_layout.h"
#include "account/policy/privacy_policy_layout.h"
#include "account/settings/config_layout.h"
#include "account/top/top_layout.h"
#include "account/transfer/data_transfer_layout.h"
#include "assets/download/download_layout.h"
#include "assets/flow/route_select_layout.h"
#include "assets/flow/stopover_layout.h"
#include "assets/loading/loading_layout.h"
#include "economy/fragments/fragment_layout.h"
#include "economy/gacha/gacha_layout.h"
#include "economy/login_bonus/login_bonus_layout.h"
#include "economy/recommended/osusume_game_layout.h"
#include "economy/trade/trade_layout.h"
#include "engine/scene/screens.h"
#include "features/birthday/birthday_layout.h"
#include "features/help/help_layout.h"
#include "features/kana_name/kana_name_layout.h"
#include "features/mini_game/mini_game_layout.h"
#include "features/mini_game/result_layout.h"
#include "features/name_entry/change_name_layout.h"
#include "features/stress_check/stress_check_layout.h"
#include "scenario/main_layout.h"
#include "scenario/map/map_layout.h"
#include "scenario/movie/movie.h"
#include "scenario/system_menu/system_menu_layout.h"
#include "story/albums/stills/image_album_layout.h"
#include "story/albums/stories/scenario_album_layout.h"
#include "story/albums/voices/voice_album_layout.h"
#include "story/characters/character_layout.h"
#include "story/events/ending/ending_layouts.h"
#include "story/events/gates/event_gate_layout.h"
#include "story/events/home/event_main_layout.h"
#include "story/events/info/info_layouts.h"
#include "story/events/joining/joining_layouts.h"
#include "story/galleries/movies/movie_room_layout.h"
#include "story/galleries/music/music_room_layout.h"
#include "story/galleries/pictures/cg_mode_layout.h"
#include "story/galleries/scenes/scene_replay_room_layout.h"
#include "story/home/my_page_layout.h"
#include "story/main/story_layout.h"
#include "tools/editors/editor_layouts.h"
#include "tools/index_layout.h"
#include "tools/lists/list_layouts.h"
#include "tools/prototype/prototype_layouts.h"
#include "tools/resources/resources_layout.h"
#include "tools/scenarios/scenario_layouts.h"
#include "tools/script_test/script_work_layout.h"
#include "tools/stills/still_layout.h"

namespace orchard {

// A new screen needs its layout header included above and one row in the table. The compiler
// catches a wrong function name but not a wrong screen name, since that is plain text. Before
// renaming a screen, search the program for the quoted string and change each use with it: a
// comparison with the old name would still compile and simply stop matching, as would happen to
// the advert between stories if "Story" were changed here alone.
void RegisterScreens() {
  // The name and the function often differ, so look a screen up by its string. "Event" is built by
  // BuildEventList, while "EventList" is built by tools::BuildEventList; the qualifier tells the
  // two functions apart, and without it "EventList" would name the player's list. Likewise
  // "StoryManager" leads to tools::BuildStoryEditor and "Error" to tools::BuildPrototypeError.
  // Rows with two values leave the rest of the Entry at its default; the tool rows add kLandscape,
  // which a new tool row has to repeat. Each name occurs once, and a new one should keep to that.
  const std::vector<screens::Entry> table{
      // Start-up and account
      {"LanguageSelect", BuildLanguageSelect},
      {"PrivacyPolicy", BuildPrivacyPolicy},
      {"Top", BuildTop},
      {"DateTransfer", BuildDateTransfer},
      {"MyDate", BuildMyDate},

      // Settings and menus
      {"Menu", BuildMenu},
      {"Config_Main", BuildConfigMain},
      {"Title", BuildTitle},
      {"Logo", BuildLogo},
      {"Home", BuildHome},

      // Loading and the hub
      {"Loading", BuildLoading},
      {"DownloadAssets", BuildDownloadAssets},
      {"Stopover", BuildStopover},
      {"RouteSelect", BuildRouteSelect},

      // Scenario
      {"Main", BuildMain},
      {"Map", BuildMap},
      {"Movie", BuildMovie},

      // Home and story
      {"MyPage", BuildMyPage},
      {"Story", BuildStory},
      {"StorySelectRoute", BuildStorySelectRoute},
      {"StorySelectEnd", BuildStorySelectEnd},
      {"StoryMission", BuildStoryMission},
      {"StoryMissionAffection", BuildStoryMissionAffection},
      {"MissionOccurrence", BuildMissionOccurrence},
      {"MissionClear", BuildMissionClear},
      {"SelectCharacter", BuildSelectCharacter},
      {"CharacterIntroduction", BuildCharacterIntroduction},
      {"ChangeName", BuildChangeName},
      {"BirthDayRegist", BuildBirthDayRegist},

      // Events
      {"Event", BuildEventList},
      {"EventRoute", BuildEventRoute},
      {"EventMain", BuildEventMain},
      {"EventMission", BuildEventMission},
      {"EventAffection", BuildEventAffection},
      {"EventEndRoute", BuildEventEndRoute},
      {"EventEndingAfter", BuildEventEndingAfter},
      {"EventData", BuildEventData},
      {"EventFAQ", BuildEventFAQ},

      // Albums and galleries
      {"ScenarioAlbum", BuildScenarioAlbum},
      {"ImageAlbum", BuildImageAlbum},
      {"VoiceAlbum", BuildVoiceAlbum},
      {"CGmode", BuildCGmode},
      {"SceneReplayRoom", BuildSceneReplayRoom},
      {"MusicRoom", BuildMusicRoom},
      {"MovieRoom", BuildMovieRoom},

      // Economy
      {"LoginBonus", BuildLoginBonus},
      {"Gacha", BuildGacha},
      {"GachaGet", BuildGachaGet},
      {"Trade", BuildTrade},
      {"Tech", BuildTech},
      {"FREE", BuildFree},
      {"OsusumeGame", BuildOsusumeGame},

      // Side features
      {"MiniGame", BuildMiniGame},
      {"MiniGameMain", BuildMiniGameMain},
      {"MiniGameResult", BuildMiniGameResult},
      {"MiniGameAnimation", BuildMiniGameAnimation},
      {"StressCheckTop", BuildStressCheckTop},
      {"StressCheckMain", BuildStressCheckMain},
      {"StressCheckResult", BuildStressCheckResult},
      {"Help", BuildHelp},
      {"FAQ", BuildFAQ},
      {"KanaName", BuildKanaName},

      // Tools
      {"Tools", tools::BuildToolIndex, screens::kLandscape},
      {"StoryList", tools::BuildStoryList, screens::kLandscape},
      {"StoryManager", tools::BuildStoryEditor, screens::kLandscape},
      {"EventList", tools::BuildEventList, screens::kLandscape},
      {"EventManager", tools::BuildEventEditor, screens::kLandscape},
      {"EventRoute_List", tools::BuildRouteList, screens::kLandscape},
      {"EventRoute_Manager", tools::BuildRouteEditor, screens::kLandscape},
      {"EventRoute_Scenario_List", tools::BuildRouteScenarioList, screens::kLandscape},
      {"EventRoute_Scenario_Manager", tools::BuildRouteScenarioEditor, screens::kLandscape},
      {"ItemList", tools::BuildItemList, screens::kLandscape},
      {"ItemManager", tools::BuildItemEditor, screens::kLandscape},
      {"ShopList", tools::BuildShopList, screens::kLandscape},
      {"ShopManager", tools::BuildShopEditor, screens::kLandscape},
      {"CommentList", tools::BuildCommentList, screens::kLandscape},
      {"CommentManager", tools::BuildCommentEditor, screens::kLandscape},
      {"StillManager", tools::BuildStillEditor, screens::kLandscape},
      {"ResourcesUpLoad", tools::BuildResources, screens::kLandscape},
      {"ScriptWorkTitle", tools::BuildScriptWorkTitle, screens::kLandscape},
      {"WebTest", tools::BuildWebTest, screens::kLandscape},
      {"PrototypeMyPage", tools::BuildPrototypeMyPage, screens::kLandscape},
      {"PrototypeGacha", tools::BuildPrototypeGacha, screens::kLandscape},
      {"Error", tools::BuildPrototypeError, screens::kLandscape},
  };
  // Rows are registered in table order, the tools last. The tools are registered on every start:
  // settings.tools is already set by ApplyOptions at this point, but nothing here reads it, so the
  // flag does not decide which names exist. The table itself is local and goes away when the
  // function returns.
  for (const screens::Entry& entry : table) screens::Register(entry);
}

}  // namespace orchard
