#include "drive/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>

#include "assets/flow/change_scene_async.h"
#include "assets/flow/stopover.h"
#include "common/openers/review_prompt.h"
#include "core/answers.h"
#include "core/config.h"
#include "core/kept_acts.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/stored_account.h"
#include "drive/commands.h"
#include "drive/sandbox.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"

namespace orchard::tour {
namespace {

constexpr std::string_view kEventHome = "tap Footer/Event; tap EventPopUp/Continue;";
constexpr std::string_view kBack = "Back";
constexpr std::string_view kHome = "Footer/Home";
constexpr std::string_view kPassesOn;
// Long enough for a pop-up to slide or fade in.
constexpr int kMotionFrames = 30;

// The first part of the stress check has four questions. The pop-ups before the screens have given the consent that
// the first check asks for, and have seen the notice and the hearts that the first result brings.
constexpr std::string_view kFourAnswers =
    "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start;"
    "tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next;";
constexpr std::string_view kFirstCheck =
    "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start; tap YesNoLarge/Yes;"
    "tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next; tap Answer2; tap Page/Next;";
constexpr std::string_view kQuickSaved =
    "tap Footer/Story; tap Chapter/Start; wait 200; tap TopBar/More; wait 20; tap Tray/Panel/QuickSave;"
    "tap YesNo/Yes; wait 20; tap TopBar/More; wait 20; tap Tray/Panel/QuickLoad;";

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
    {"StressCheckMain", "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start;", kBack},
    {"StressCheckResult", kFourAnswers, "Page/Done"},
    {"Help", "tap Footer/Menu; tap Tiles/Help;", kBack},
    {"FAQ", "tap Footer/Menu; tap Tiles/FAQ;", kBack},
    {"KanaName", "load KanaName;", "Back; YesNo/Yes;"},

    {"Tools", "load Tools;", "Index/StoryList", false, true},
    {"StoryList", "load StoryList;", kBack, false, true},
    {"StoryManager", "load StoryManager;", kBack, false, true},
    {"EventList", "load EventList;", kBack, false, true},
    {"EventManager", "load EventManager;", kBack, false, true},
    // A route belongs to an event and a scenario to a route: their lists open from the row of what they belong to.
    {"EventRoute_List", "load EventList; tap button_route;", kBack, false, true},
    {"EventRoute_Manager", "load EventList; tap button_route; tap button_hensyu;", kBack, false, true},
    {"EventRoute_Scenario_List", "load EventList; tap button_route; tap button_scenario;", kBack, false, true},
    {"EventRoute_Scenario_Manager", "load EventList; tap button_route; tap button_scenario; tap button_hensyu;", kBack,
     false, true},
    {"ItemList", "load ItemList;", kBack, false, true},
    {"ItemManager", "load ItemManager;", kBack, false, true},
    {"ShopList", "load ShopList;", kBack, false, true},
    {"ShopManager", "load ShopManager;", kBack, false, true},
    {"CommentList", "load CommentList;", kBack, false, true},
    {"CommentManager", "load CommentManager;", kBack, false, true},
    {"StillManager", "load StillManager;", kBack, false, true},
    {"ResourcesUpLoad", "load ResourcesUpLoad;", kBack, false, true},
    {"ScriptWorkTitle", "load ScriptWorkTitle;", kBack, false, true},
    {"WebTest", "load WebTest;", kPassesOn, false, true},
    {"PrototypeMyPage", "load PrototypeMyPage;", kBack, false, true},
    {"PrototypeGacha", "load PrototypeGacha;", kBack, false, true},
    {"Error", "load Error;", kPassesOn},
};

void OpenReview() { OpenReviewPrompt(); }

// The home screen comes again after a chapter that a stress check would reward with hearts.
std::optional<QARVMainSystem::ScenarioFinish> finishBefore;
void OpenHeartsOffer() {
  finishBefore = QARVMainSystem::scenarioFinish;
  QARVMainSystem::scenarioFinish =
      QARVMainSystem::ScenarioFinish{.insentiveAvailableChecks = std::vector<std::string>{"A", "all"}};
  QARVMainSystem::isShowInsentiveAvailable = true;
  screens::Load("MyPage");
}
void CloseHeartsOffer() { QARVMainSystem::scenarioFinish = finishBefore; }

// The Story page as a new player first comes to it after the prologue, with the notice about Start and Skip.
void OpenPrologueHint() {
  prefs::SetInt(keys::kProloguePop1, 0);
  QARVMainSystem::isPrologue = true;
  screens::Load("Story");
}
void ClosePrologueHint() { QARVMainSystem::isPrologue = false; }

// The server that `PreparePlayer` prepared, for the stops that need its faults.
server::LocalServer* tourServer = nullptr;

// The way to the box screen meets a request that the server does not answer as it should.
void OpenBoxesWith(const server::Fault& fault) {
  tourServer->Inject("user/gacha/get", fault);
  SwitcherOf(*screens::Active()).LoadSceneAsync("Gacha");
}
void OpenLostConnection() { OpenBoxesWith(server::Fault::DropBefore()); }
void OpenUnreadableAnswer() { OpenBoxesWith(server::Fault::Garble()); }
void OpenServerError() { OpenBoxesWith(server::Fault::Answer(500)); }

// A report kept from an earlier run meets the hub on its way home: a gateway's page, then an age beyond the server's
// memory of its key.
void KeepReport(int daysAgo) {
  KeptActs::Act report =
      KeptActs::New("user/sidestory/finish", Form{{"sideStoryID", "main_digest_01"}}, KeptActs::Kind::kReport);
  report.keptAt -= int64_t{daysAgo} * 24 * 60 * 60;
  KeptActs::Keep(report);
  Stopover::GoTo("MyPage");
}
void OpenUnconfirmedAct() {
  tourServer->Inject("user/sidestory/finish", server::Fault::Answer(502, "<html>502 Bad Gateway</html>"));
  KeepReport(0);
}
void OpenActTooOld() { KeepReport(KeptActs::kMaxAgeDays + 1); }

// A draw whose answer an earlier run never saw is answered on the way home, and the player hears where its prize went.
void OpenDrawAnswered() {
  KeptActs::Keep(KeptActs::New("user/gacha/play", Form{{"gachaID", "gacha_starlight"}, {"all", "false"}}));
  Stopover::GoTo("MyPage");
}

// The device stops taking saves, and the player is told at the next one.
void OpenCannotSave() {
  files::Simulate({folders::Preferences(), 0, ENOSPC});
  prefs::CanSave();
}
void CloseCannotSave() { files::Simulate({}); }

// A download of every file, one of which the server refuses.
std::string timestampBefore;
std::string TimestampKey() { return keys::Timestamp(Config::LanguageCode()); }
void OpenRefusedDownload() {
  tourServer->Inject("assets/bg01_android", server::Fault::Answer(404), server::kAlways);
  timestampBefore = prefs::GetString(TimestampKey());
  prefs::DeleteKey(TimestampKey());
  screens::Load("DownloadAssets");
}
void CloseRefusedDownload() {
  tourServer->ClearFaults();
  prefs::SetString(TimestampKey(), timestampBefore);
}

// A device that holds no token meets a request that needs one, or comes to the title that offers its ways on.
std::string tokenBefore;
void OpenNoAccount() {
  prefs::DeleteKey(keys::kUserToken);
  tourServer->Inject("user/gacha/get", server::Fault::Answer(401, R"({"errors":"unknown token"})"));
  SwitcherOf(*screens::Active()).LoadSceneAsync("Gacha");
}
void OpenNewStartOrTakeOver() {
  tokenBefore = std::exchange(QARVMainSystem::userToken, "");
  StoredAccount::isUnknownToServer = true;
  screens::Load("Top");
}
void CloseNoAccount() {
  if (!tokenBefore.empty()) QARVMainSystem::userToken = std::exchange(tokenBefore, "");
  prefs::SetString(keys::kUserToken, QARVMainSystem::userToken);
  StoredAccount::isUnknownToServer = false;
}

// The game was closed while a take-over was under way.
void OpenUnfinishedTakeOver() {
  prefs::SetInt(keys::kTransferUnfinished, 1);
  screens::Load("Top");
}

constexpr Stop kPopUps[] = {
    {"GemShop", "tap Header/Status/Shop;", "GemShop/Close", true},
    {"PresentBox", "tap MyPage/Page/Presents;", "PresentBox/Close", true},
    {"Story/Refill", "tap Footer/Story; tap RefillTickets;", "Refill/Close", true},
    {"YesNo", "tap Footer/Menu; tap Tabs/More; tap Rows/ClearCache;", "YesNo/No", true},
    {"ShareMenu", "tap MyPage/Page/Share;", "ShareMenu/Close", true},
    {"Review", "tap Footer/Story;", "Review/NotNow", true, false, OpenReview},
    {"NoticeList", "tap MyPage/Page/Notices;", "NoticeList/Close"},
    {"SystemSheet", "tap Footer/Menu; tap Tabs/More; tap Rows/Contact;", "SystemSheet/Dismiss"},
    {"SystemMenuPanel", "tap Footer/Story; tap Chapter/Start; tap TopBar/Menu;", "SystemMenuPanel/Resume"},

    // The main questions and notes, each where the player meets it.
    {"YesNoSmall route question", "tap Footer/Menu; tap Tiles/CharacterIntroduction; tap RenProfile/Card/Route;",
     "YesNoSmall/No"},
    {"YesNo back to the title", "tap Footer/Story; tap Chapter/Start; tap TopBar/Menu; tap ToTitle;", "YesNo/No"},
    {"YesNo quick save",
     "tap Footer/Story; tap Chapter/Start; wait 200; tap TopBar/More; wait 20; tap Tray/Panel/QuickSave;", "YesNo/No"},
    {"YesNo quick load", kQuickSaved, "YesNo/No"},
    {"YesNo menu quick save",
     "tap Footer/Story; tap Chapter/Start; wait 200; tap TopBar/Menu; tap SystemMenuPanel/Save;", "YesNo/No"},
    {"YesNo menu quick load",
     "tap Footer/Story; tap Chapter/Start; wait 200; tap TopBar/Menu; tap SystemMenuPanel/Save; tap YesNo/Yes; wait 20;"
     "tap SystemMenuPanel/Load;",
     "YesNo/No"},
    {"Dialog/Close route chosen",
     "tap Footer/Menu; tap Tiles/CharacterIntroduction; tap RenProfile/Card/Route; tap YesNoSmall/Yes;",
     "Dialog/Close"},
    {.name = "Dialog/OK lost connection", .road = "", .wayOut = "Dialog/OK", .open = OpenLostConnection},
    {.name = "Dialog/Yes server error", .road = "", .wayOut = "Dialog/Yes", .open = OpenServerError},
    {.name = "Dialog/OK unreadable answer", .road = "", .wayOut = "Dialog/OK", .open = OpenUnreadableAnswer},
    {.name = "Dialog/OK no account", .road = "", .wayOut = "Dialog/OK", .open = OpenNoAccount, .close = CloseNoAccount},
    {.name = "YesNo new start or take-over",
     .road = "",
     .wayOut = "YesNo/No",
     .open = OpenNewStartOrTakeOver,
     .close = CloseNoAccount},
    {.name = "Dialog/OK unfinished take-over", .road = "", .wayOut = "Dialog/OK", .open = OpenUnfinishedTakeOver},
    {.name = "Dialog/Yes unconfirmed act", .road = "", .wayOut = "Dialog/Yes", .open = OpenUnconfirmedAct},
    {.name = "Dialog/OK act too old", .road = "", .wayOut = "Dialog/OK", .open = OpenActTooOld},
    {.name = "Dialog/OK draw answered", .road = "", .wayOut = "Dialog/OK", .open = OpenDrawAnswered},
    {"YesNo trade", "tap MyPage/Page/Trade; tap Counter/Trade;", "YesNo/No"},
    {"YesNo discard settings", "load Config_Main; tap TextSpeed/Control/More; tap Config_Main/Show/Back;", "YesNo/No"},
    {"Notice no stress-check results", "tap MyPage/Page/StressCheckTop; tap Page/History;", "Notice/Close"},
    {"YesNoLarge stress-check consent", "tap MyPage/Page/StressCheckTop; tap Categories/A; tap Start;",
     "YesNoLarge/No"},
    {"Notice stress-check disclaimer", kFirstCheck, "Notice/Close"},
    {.name = "NoticeSmall stress-check hearts", .road = "", .wayOut = "NoticeSmall/Close", .follows = true},
    {.name = "StressCheckRecovery",
     .road = "",
     .wayOut = "StressCheckRecovery/Close",
     .open = OpenHeartsOffer,
     .close = CloseHeartsOffer},
    {.name = "Notice prologue hint",
     .road = "",
     .wayOut = "Notice/Close",
     .open = OpenPrologueHint,
     .close = ClosePrologueHint},

    // What a player meets when the device cannot save or a download fails.
    {.name = "Message device cannot save",
     .road = "",
     .wayOut = "Message/OK",
     .open = OpenCannotSave,
     .close = CloseCannotSave},
    {.name = "YesNoSmall download size", .road = "", .wayOut = "YesNoSmall/Yes", .open = OpenRefusedDownload},
    {.name = "TryAgain download refused",
     .road = "",
     .wayOut = "TryAgain/No",
     .follows = true,
     .close = CloseRefusedDownload},
};

// The device takes over another player's game, so nothing can come after it. The road types the code and password
// that `PreparePlayer` gives that game.
constexpr Stop kLastPopUps[] = {
    {"Notice finished take-over",
     "load Top; tap Links/Transfer; tap TransferPanel/Code; type TAKE2OVER3; tap TransferPanel/Password;"
     "type orchard-heir; tap TakeOver;",
     "Notice/Close"},
};

bool IsScreen(const Stop& stop) {
  const std::vector<std::string> names = screens::Names();
  return std::ranges::find(names, stop.name) != names.end();
}

}  // namespace

std::span<const Stop> Screens() { return kScreens; }
std::span<const Stop> PopUps() { return kPopUps; }
std::span<const Stop> LastPopUps() { return kLastPopUps; }

server::AccountEditor PreparePlayer(server::LocalServer& server) {
  tourServer = &server;
  server::AccountEditor account = PrepareReturningPlayer(server);
  account.SetGems(100).SetHearts(100).JoinEvent("event_lantern").Edit([](server::Account& player) {
    player.loginDay = 1;  // a player who came yesterday too
  });
  server.CreateAccount().FinishOpening().SetPassword("orchard-heir").SetTransferCode("TAKE2OVER3");
  prefs::SetString(keys::kEventRouteId, "event_lantern_ren");
  prefs::SaveNow();
  return account;
}

bool Shows(const Driver& game, const Stop& stop) {
  const std::string_view object = stop.name.substr(0, stop.name.find(' '));
  return IsScreen(stop) ? screens::Loaded(stop.name) != nullptr : game.Sees(object);
}

void BringUp(Driver& game, const Stop& stop) {
  // A fault that the stop before did not meet would meet this one.
  if (tourServer) tourServer->ClearFaults();
  if (!stop.follows && screens::ActiveName() != "MyPage") {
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
  if (stop.close) stop.close();
  game.Settle();
}

}  // namespace orchard::tour
