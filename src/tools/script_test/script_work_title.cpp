/*
 * Starts test plays of scripts and hands over to the normal game. A play first puts its script or
 * server scenario into shared state, then calls BeginScriptWork to mark it as started by this
 * tool, and then loads "Main"; local plays pass through ChooseLocalScript, server plays through
 * AskAsUser, which registers an account first if there is no token. What has to outlast a play
 * stands in the static kept fields, from which OnCreate restores the page. While the local layer
 * is shown, OnUpdate compares the folder with listed_ and rebuilds the list only after a change.
 */
#include "tools/script_test/script_work_title.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "assets/files/file_search.h"
#include "assets/flow/stopover.h"
#include "core/language.h"
#include "core/play/author_notes.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/play/test_play.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "scenario/script/script.h"
#include "tools/forms/request_line.h"

namespace orchard::tools {
namespace {

// In the order of the language drop-down, which is not that of `Config`.
constexpr const char* kLanguages[] = {"ja", "fr", "en", "de"};
std::string LocalFolder() { return folders::ExternalResources() + "/scenario"; }

// Keeps a typed number of days within the calendar.
constexpr int kMostDays = 100'000;

constexpr Caption kFolder{"{} の .txt ファイルを再生します（サブフォルダも含む）。",
                          "Plays the .txt files in {} and its subfolders.",
                          "Spielt die .txt-Dateien in {} und seinen Unterordnern ab.",
                          "Lit les fichiers .txt de {} et de ses sous-dossiers."};
constexpr Caption kNoFolder{"フォルダ {} がありません。作成して .txt ファイルを置いてください。",
                            "There is no folder {}. Make it and put .txt files in it.",
                            "Den Ordner {} gibt es nicht. Lege ihn an und lege .txt-Dateien hinein.",
                            "Le dossier {} n’existe pas. Créez-le et placez-y des fichiers .txt."};
constexpr Caption kNoLine{"{file} に「{line}」行目はありません。1〜{last} の整数を入力してください。",
                          "There is no line “{line}” in {file}: type a whole number from 1 to {last}.",
                          "In {file} gibt es keine Zeile „{line}“: Gib eine ganze Zahl von 1 bis {last} ein.",
                          "Il n’y a pas de ligne « {line} » dans {file} : saisissez un nombre entier de 1 à {last}."};
constexpr Caption kNoLineTyped{"再生を始める行を、1〜{last} の整数で入力してください（{file}）。",
                               "Type the line to play {file} from: a whole number from 1 to {last}.",
                               "Gib die Zeile ein, ab der {file} spielen soll: eine ganze Zahl von 1 bis {last}.",
                               "Saisissez la ligne d’où lire {file} : un nombre entier de 1 à {last}."};
constexpr float kListingSeconds = 1;
constexpr Caption kNoScript{"{} に .txt ファイルがありません。", "There is no .txt file in {}.",
                            "In {} gibt es keine .txt-Datei.", "Il n’y a aucun fichier .txt dans {}."};

// Called just before the play screen loads, and only once a script or a server answer is there, so
// a refused or failed start leaves these flags as they were.
void BeginScriptWork() {
  author_notes::Take();  // what an earlier play met
  PlayRequest::initbacklog = true;
  BeginTestPlay(PlayRequest::kScriptWorkFlag);
}

// Without a token, registers under the first 16 characters of a fresh GUID, drawn again at each
// such call. False means that registering went unanswered, and AskAsUser then sends nothing more.
Routine<bool> EnsureAccount() {
  if (!QARVMainSystem::userToken.empty()) co_return true;
  QARVMainSystem::deviceID = random::Guid().substr(0, 16);
  const Form device{{"deviceID", QARVMainSystem::deviceID}, {"platform", "android"}, {"lang", "en"}};
  co_return (co_await MyWebRequest::Post("user/register", OK_RETRY, device)).answered;
}

}  // namespace

void ScriptWorkTitle::OnCreate() {
  // A device that never set the prompt's time has no wait left: the whole wait counts as passed.
  const int daysLeft = QARVMainSystem::HasReviewRecoveryTime()
                           ? static_cast<int>(std::ceil(QARVMainSystem::ReviewRecoveryTimeGet().TotalDays()))
                           : 0;
  reviewDebug_Activation_InputField->SetValue(std::to_string(prefs::GetInt(keys::kNumberOfActivationsToReviewDisplay)));
  reviewDebug_NextDisplay_InputField->SetValue(std::to_string(QARVMainSystem::kDaysBetweenReviews - daysLeft));
  accessText->text = "サーバーにアクセスしています";
  LanguageSelectDropdown->SetIndex(language = keptLanguage);
  RouteSelectDropdown->SetIndex(routeSelect = keptRoute);
  LocalLayer->SetActive(keptTab == 1);
  lineField->SetValue(keptLine);
  ListLocalScripts(LocalScripts());
  // ServerPlay takes a filled scenarioStart as the server's answer, so one left from the play
  // before must not remain.
  QARVMainSystem::scenarioStart.reset();
}

// After the foot line has been cleared for the new page.
void ScriptWorkTitle::OnStart() { request_line::TellWhatThePlayMet(); }

void ScriptWorkTitle::OnUpdate() {
  if (!LocalLayer->IsActive()) return;
  sinceListed_ += frame::Delta();
  if (sinceListed_ < kListingSeconds) return;
  sinceListed_ = 0;
  // An absent folder and an empty one differ here, so making the folder already changes the note.
  // Without the comparison the drop-down would be rebuilt each second under the author's hand.
  if (auto scripts = LocalScripts(); scripts != listed_) ListLocalScripts(std::move(scripts));
}

std::optional<std::vector<std::string>> ScriptWorkTitle::LocalScripts() {
  const std::string folder = LocalFolder();
  if (!files::FolderExists(folder)) return std::nullopt;
  std::vector<std::string> scripts;
  for (const std::string& file : files::List(folder)) {
    if (FileExtension(file) == ".txt") scripts.push_back(FileName(file));
  }
  return scripts;
}

// Reads the choice before the options go, and disables the buttons before the early return, so
// that a missing folder leaves nothing to press. The choice is then looked up by name, because a
// new file can shift the positions; a name that is gone gives way to the first script.
void ScriptWorkTitle::ListLocalScripts(std::optional<std::vector<std::string>> scripts) {
  listed_ = scripts;
  const std::string folder = LocalFolder();
  const auto say = [&](const Caption& words) { folderNote->text = fmt::format(fmt::runtime(words.Now()), folder); };
  // Only the folder's own scripts are on offer: a play of a built-in one would test nothing of the author's.
  const std::string chosen = dropdown->Chosen().empty() ? keptScript : dropdown->Chosen();
  dropdown->options.clear();
  dropdown->SetIndex(0);
  for (const Handle<Button>& button : localPlayButtons) button->interactable = false;
  if (!scripts) {
    say(kNoFolder);
    return log::Info("There is no folder {}", folder);
  }
  const bool numbering = ReadFlags::ScenarioID.empty();
  for (const std::string& script : *scripts) {
    // Numbers are given only if the map was empty when the listing began, so later listings leave
    // them as they are. With a.txt and b.txt listed first, a is 0 and b is 1.
    if (numbering) ReadFlags::ScenarioID.emplace(FileStem(script), dropdown->options.size());
    dropdown->options.push_back(script);
  }
  say(dropdown->options.empty() ? kNoScript : kFolder);
  // The script played last, or chosen before the folder changed, stays chosen.
  const auto kept = std::ranges::find(dropdown->options, chosen);
  dropdown->SetIndex(kept == dropdown->options.end() ? 0 : static_cast<int>(kept - dropdown->options.begin()));
  for (const Handle<Button>& button : localPlayButtons) button->interactable = !dropdown->options.empty();
}

bool ScriptWorkTitle::ChooseLocalScript() const {
  if (dropdown->Chosen().empty()) return false;
  PlayRequest::scenario = keptScript = dropdown->Chosen();
  BeginScriptWork();
  return true;
}

void ScriptWorkTitle::Decide() const {
  if (ChooseLocalScript()) screens::LoadAsync("Main");
}

void ScriptWorkTitle::PlayFromLine() {
  const std::string file = dropdown->Chosen();
  if (file.empty()) return;
  const auto path = FileSearch::FindFile(file);
  // A file that cannot be found counts 0 lines, which refuses each number. Of a script with 40
  // lines, 40 is accepted and 41 is not.
  const int last = path ? Script(file, files::Read(*path).value_or("")).LineCount() : 0;
  const auto line = ParseInt(keptLine);
  if (!line || *line < 1 || *line > last) {
    const Caption& words = Trim(keptLine).empty() ? kNoLineTyped : kNoLine;
    return request_line::Failed(fmt::format(fmt::runtime(words.Now()), fmt::arg("file", file),
                                            fmt::arg("line", keptLine), fmt::arg("last", last)));
  }
  if (ChooseLocalScript()) jumpToLine->StartJumpToLine(*line);
}

// The parameters are copies, since the coroutine still needs them after a suspension. The pause
// lasts to the end of the routine and so covers both requests.
Routine<bool> ScriptWorkTitle::AskAsUser(std::string request, MyWebRequest::ErrorDialogType onError, Form form) {
  const InputPause pause;
  accessText->Owner().SetActive(true);
  bool answered = co_await EnsureAccount();
  if (answered) answered = (co_await MyWebRequest::Post(request, onError, form)).answered;
  accessText->Owner().SetActive(false);
  co_return answered;
}

Routine<> ScriptWorkTitle::ServerPlay() {
  const char* lang = kLanguages[language >= 0 && language < std::ssize(kLanguages) ? language : 0];
  const Form scenario{{"scenarioID", inputField->Value()}, {"lang", lang}};
  if (!co_await AskAsUser("user/scenario/start", YESNO, scenario) || !QARVMainSystem::scenarioStart) co_return;
  // Possible only after the check above, as the optional may be empty. Index 1 is the route shown
  // as 2.
  QARVMainSystem::scenarioStart->routeChoice = routeSelect + 1;
  BeginScriptWork();
  screens::Load("Main");
}

Routine<> ScriptWorkTitle::SetUpServer() {
  Panel->SetActive(co_await AskAsUser("user/story/get", OK_RETRY, Form{{"lang", "en"}}));
}

void ScriptWorkTitle::StartNormalMode() const {
  // Both fields are parsed before the first write, so one bad field changes nothing.
  const auto launches = ParseInt(reviewDebug_Activation_InputField->Value());
  const auto daysPassed = ParseInt(reviewDebug_NextDisplay_InputField->Value());
  if (!launches || !daysPassed) return log::Warning("The review fields need whole numbers");
  prefs::SetInt(keys::kNumberOfActivationsToReviewDisplay, *launches);
  prefs::Save();
  // Turns days passed back into days left, the reverse of OnCreate: with a wait of 30 days, 27
  // passed leaves 3, and -5 makes it 35. The clamp keeps a huge number from overflowing the
  // subtraction.
  QARVMainSystem::UpdateReviewRecoveryTime(
      QARVMainSystem::kDaysBetweenReviews - std::clamp(*daysPassed, -kMostDays, kMostDays), false);
  // EnsureAccount may have registered an account for the test plays; the game goes on with the
  // token that the preferences hold.
  QARVMainSystem::userToken = prefs::GetString(keys::kUserToken);
  EndTestPlays();
  if (prefs::GetInt(keys::kFirstStartup) == 0) return screens::Load("LanguageSelect");
  Stopover::nextScene = "MyPage";
  screens::Load("Stopover");
}

void ScriptWorkTitle::GaugeDebug(int num) { QARVMainSystem::storyGauge = num; }

void ScriptWorkTitle::LoginBonusDebug(Object& obj) {
  obj.SetActive(true);
  QARVMainSystem::isLoginBonusDebug = true;
}

}  // namespace orchard::tools
