#include "drive/tour.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/preference_keys.h"
#include "drive/commands.h"
#include "drive/sandbox.h"
#include "economy/review/review_prompt.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"

namespace orchard::tour {
namespace {

constexpr std::string_view kEventHome = "tap Footer/Event; tap EventPopUp/Continue;";
constexpr std::string_view kBack = "Back";
constexpr std::string_view kHome = "Footer/Home";
constexpr std::string_view kPassesOn;
// Long enough for a pop-up to slide or fade in.
constexpr int kMotionFrames = 30;

// The first part of the stress check has four questions, and its result opens with a notice and the hearts earned. The
// stop before it has given the consent that the first check asks for.
constexpr std::string_view kFourAnswers =
    "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start;"
    "tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next;"
    "tap Notice/Close; tap NoticeSmall/Close;";

// In the order of the screen table.
constexpr Stop kScreens[] = {
    {"LanguageSelect", "tap Footer/Menu; tap Tabs/More; tap Rows/LanguageSelect;", kHome},
    {"PrivacyPolicy", "load PrivacyPolicy;", "GoTop", true},
    {"Top", "load Top;", "Top/Start", true},
    {"DateTransfer", "tap Footer/Menu; tap Tabs/More; tap Rows/DateTransfer;", kBack},
    {"MyDate", "tap Footer/Menu; tap Tiles/MyDate;", kBack},

    {"Menu", "tap Footer/Menu;", kHome, true},
    {"Config_Main", "load Config_Main;", kBack},
    {"Title", "load Title; tap PushStart;", "Show/Home", true},
    {"Logo", "load Logo;", kPassesOn},
    {"Home", "load Home;", kPassesOn},

    {"Loading", "load Loading;", kPassesOn},
    {"DownloadAssets", "load DownloadAssets;", kPassesOn},
    {"Stopover", "load Stopover;", kPassesOn},
    {"RouteSelect", "load RouteSelect;", kBack},

    {"Main", "tap Footer/Story; tap Chapter/Start;", "TopBar/Menu; ToTitle; YesNo/Yes;", true},
    {"Map", "load Map;", "Leave"},
    {"Movie", "load Movie;", kPassesOn},

    {"MyPage", "", "ReadOn", true},
    {"Story", "tap Footer/Story;", kHome, true},
    {"StorySelectRoute", "load StorySelectRoute;", kHome},
    {"StorySelectEnd", "load StorySelectEnd;", kHome},
    {"StoryMission", "load StoryMission;", kHome},
    {"StoryMissionAffection", "load StoryMissionAffection;", kHome},
    {"MissionOccurrence", "tap Footer/Story; load over MissionOccurrence;", "Announcement/Close"},
    {"MissionClear", "tap Footer/Story; load over MissionClear;", "Announcement/Close"},
    {"SelectCharacter", "tap MyPage/Page/SelectCharacter;", kHome, true},
    {"CharacterIntroduction", "tap Footer/Menu; tap Tiles/CharacterIntroduction;", kHome},
    {"ChangeName", "tap Footer/Menu; tap Tabs/More; tap Rows/ChangeName;", kHome},
    {"BirthDayRegist", "tap Footer/Menu; tap Tabs/More; tap Rows/BirthDayRegist; tap Dialog/Close;", kBack},

    {"Event", "tap Footer/Event; tap EventPopUp/AllEvents;", kHome},
    {"EventRoute", "load EventRoute;", kBack},
    {"EventMain", kEventHome, kBack, true},
    {"EventMission", "load EventMission;", kBack},
    {"EventAffection", "load EventAffection;", kHome},
    {"EventEndRoute", "load EventEndRoute;", "Return"},
    {"EventEndingAfter", "load EventEndingAfter;", kBack},
    {"EventData", "tap Footer/Event; tap EventPopUp/Continue; tap Data;", kBack},
    {"EventFAQ", "tap Footer/Event; tap EventPopUp/Continue; tap FAQ;", kBack},

    {"ScenarioAlbum", "tap MyPage/Page/ScenarioAlbum;", kHome, true},
    {"ImageAlbum", "tap Footer/Menu; tap Tiles/ImageAlbum;", kHome},
    {"VoiceAlbum", "tap Footer/Menu; tap Tiles/VoiceAlbum;", kHome},
    {"CGmode", "load CGmode;", kBack},
    {"SceneReplayRoom", "load SceneReplayRoom;", kBack},
    {"MusicRoom", "load MusicRoom;", kBack},
    {"MovieRoom", "load MovieRoom;", kBack},

    {"LoginBonus", "tap MyPage/Page/LoginBonus;", "LoginBonus/Close", true},
    {"Gacha", "tap Footer/Gacha;", kHome, true},
    {"GachaGet", "tap Footer/Gacha; tap DrawOne; until visible Drawn;", "Drawn/Done", true},
    {"Trade", "tap MyPage/Page/Trade;", kHome},
    {"Tech", "tap MyPage/Page/Tech;", kHome},
    {"FREE", "tap Footer/FREE;", kHome, true},
    {"OsusumeGame", "tap MyPage/Page/OsusumeGame;", kHome},

    {"MiniGame", "tap Footer/MiniGame;", kHome, true},
    {"MiniGameMain", "tap Footer/MiniGame; tap Quiz;", "Choices/Choice1", true},
    {"MiniGameResult", "tap Footer/MiniGame; tap Quiz; tap Choices/Choice1;", "Onward/Back"},
    {"MiniGameAnimation", "tap Footer/MiniGame; tap Places/Place1;", "Onward/Back"},
    {"StressCheckTop", "tap MyPage/Page/StressCheckTop;", kHome},
    {"StressCheckMain", "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start; tap YesNoLarge/Yes;", kBack},
    {"StressCheckResult", kFourAnswers, "Page/Done"},
    {"Help", "tap Footer/Menu; tap Tiles/Help;", kBack},
    {"FAQ", "tap Footer/Menu; tap Tiles/FAQ;", kBack},
    {"KanaName", "load KanaName;", "Back; YesNo/Yes;"},

    {"Tools", "load Tools;", "Index/StoryList"},
    {"StoryList", "load StoryList;", kBack},
    {"StoryManager", "load StoryManager;", kBack},
    {"EventList", "load EventList;", kBack},
    {"EventManager", "load EventManager;", kBack},
    {"EventRoute_List", "load EventRoute_List;", kBack},
    {"EventRoute_Manager", "load EventRoute_Manager;", kBack},
    {"EventRoute_Scenario_List", "load EventRoute_Scenario_List;", kBack},
    {"EventRoute_Scenario_Manager", "load EventRoute_Scenario_Manager;", kBack},
    {"ItemList", "load ItemList;", kBack},
    {"ItemManager", "load ItemManager;", kBack},
    {"ShopList", "load ShopList;", kBack},
    {"ShopManager", "load ShopManager;", kBack},
    {"CommentList", "load CommentList;", kBack},
    {"CommentManager", "load CommentManager;", kBack},
    {"StillManager", "load StillManager;", kBack},
    {"ResourcesUpLoad", "load ResourcesUpLoad;", kBack},
    {"ScriptWorkTitle", "load ScriptWorkTitle;", kBack},
    {"WebTest", "load WebTest;", kPassesOn},
    {"PrototypeMyPage", "load PrototypeMyPage;", kBack},
    {"PrototypeGacha", "load PrototypeGacha;", kBack},
    {"Error", "load Error;", kPassesOn},
};

void OpenReview() { OpenReviewPrompt(); }

constexpr Stop kPopUps[] = {
    {"GemShop", "tap Header/Status/Shop;", "GemShop/Close", true},
    {"PresentBox", "tap MyPage/Page/Presents;", "PresentBox/Close", true},
    {"Story/Refill", "tap Footer/Story; tap RefillTickets;", "Refill/Close", true},
    {"YesNo", "tap Footer/Menu; tap Tabs/More; tap Rows/ClearCache;", "YesNo/No", true},
    {"ShareMenu", "tap MyPage/Page/Share;", "ShareMenu/Close", true},
    {"Review", "tap Footer/Story;", "Review/NotNow", true, OpenReview},
    {"NoticeList", "tap MyPage/Page/Notices;", "NoticeList/Close"},
    {"SystemSheet", "tap Footer/Menu; tap Tabs/More; tap Rows/Contact;", "SystemSheet/Dismiss"},
    {"SystemMenuPanel", "tap Footer/Story; tap Chapter/Start; tap TopBar/Menu;", "SystemMenuPanel/Resume"},
};

bool IsScreen(const Stop& stop) {
  const std::vector<std::string> names = screens::Names();
  return std::ranges::find(names, stop.name) != names.end();
}

}  // namespace

std::span<const Stop> Screens() { return kScreens; }
std::span<const Stop> PopUps() { return kPopUps; }

server::AccountEditor PreparePlayer(server::LocalServer& server) {
  server::AccountEditor account = PrepareReturningPlayer(server);
  account.SetGems(100).SetHearts(100).JoinEvent("event_lantern").Edit([](server::Account& player) {
    player.loginDay = 1;  // a player who came yesterday too
  });
  prefs::SetString(keys::kEventRouteId, "event_lantern_ren");
  prefs::SaveNow();
  return account;
}

bool Shows(const Driver& game, const Stop& stop) {
  return IsScreen(stop) ? screens::Loaded(stop.name) != nullptr : game.Sees(stop.name);
}

void BringUp(Driver& game, const Stop& stop) {
  if (screens::ActiveName() != "MyPage") {
    screens::Load("MyPage");
    game.UntilScreen("MyPage");
  }
  game.Settle();
  for (const std::string& command : Split(std::string(stop.road), ';')) RunCommand(game, Trim(command));
  if (stop.open) stop.open();
  game.Until([&] { return Shows(game, stop); }, stop.name);
  if (stop.wayOut.empty()) return;
  game.Settle();
  game.Wait(kMotionFrames);
}

std::string WayOut(const Stop& stop) { return Trim(Split(std::string(stop.wayOut), ';').front()); }

void Leave(Driver& game, const Stop& stop) {
  for (const std::string& control : Split(std::string(stop.wayOut), ';')) {
    if (!Trim(control).empty()) game.Tap(Trim(control));
  }
  game.Until([&] { return !Shows(game, stop); }, fmt::format("{} to give way", stop.name));
  game.Settle();
}

}  // namespace orchard::tour
