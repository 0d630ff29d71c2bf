// What a story screen tells when it opens, and the way past the prologue.
#include "assets/flow/change_scene_async.h"
#include "assets/flow/steps.h"
#include "common/look/residents.h"
#include "common/openers/openers.h"
#include "common/openers/review_prompt.h"
#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/scene/screens.h"
#include "story/common/due_pop_ups.h"
#include "story/main/story_manager.h"

namespace orchard {
namespace {

constexpr const char* kPrologueNotice =
    "下の「START」ボタンをタップして、プロローグをお楽しみください。\n"
    "後で読みたい場合は「SKIP」ボタンをタップしてください。\n"
    "プロローグは「ストーリーアルバム」から、いつでも読み返すことができます。";

// The log says why.
constexpr Caption kPrologueStuck{"プロローグをスキップできませんでした。\n時間をおいて、もう一度お試しください。",
                                 "The prologue could not be set aside.\nPlease try again later.",
                                 "Der Prolog ließ sich nicht zurückstellen.\nBitte versuche es später noch einmal.",
                                 "Le prologue n’a pas pu être mis de côté.\nVeuillez réessayer plus tard."};

// Empty when none is left.
std::string NextCommonScenario() {
  const auto* status = QARVMainSystem::GetUserStatusScenarioStatus(steps::kCommonStory);
  return status && !status->nextScenarios.empty() ? std::string(status->nextScenarios.front().scenarioID) : "";
}

}  // namespace

Routine<> StoryManager::InitPOP() {
  const ScopedFlag running(isInitPOP);
  co_await Until([] { return screens::ActiveName() == "Story" || screens::ActiveName() == "StoryMission"; });
  Start(POPUPCheck());
  if (QARVMainSystem::isPrologue && IsFirstTime(keys::kProloguePop1)) {
    Start(MyDialog::shared->ShowDialogCLOSE(kPrologueNotice, "", MyDialog::POPSIZE::S));
  }
  if (skipButton) skipButton->Owner().SetActive(QARVMainSystem::isPrologue);
}

Routine<> StoryManager::POPUPCheck() {
  const ScopedFlag running(isPOPUPCheck);
  co_await ShowDueTip();
  instantiateIncreasedAffection = OpenDueGain();
  if (!std::exchange(QARVMainSystem::isReviewDisplay, false)) co_return;

  co_await Until([this] { return !instantiateIncreasedAffection; });
  if (co_await MyDialog::shared->ShowDialogSURENO(TextOf(Etc().reviewDisplay), "", MyDialog::POPSIZE::SS)) {
    OpenReviewPrompt();
  } else {
    PutReviewOff();
  }
}

Routine<> StoryManager::PrologueSkipRoutine() {
  const Skip skip = co_await FinishCommonStory();
  if (skip == Skip::kStuck) co_await MyDialog::shared->ShowDialogOK(kPrologueStuck.Now());
  if (skip != Skip::kDone) co_return;
  StoreSelectedCharacter(1);
  SwitcherOf(Owner()).LoadSceneAsync("SelectCharacter");
}

Routine<StoryManager::Skip> StoryManager::FinishCommonStory() {
  const InputPause pause;
  for (std::string next = NextCommonScenario(); !next.empty();) {
    const Form form{{"scenarioID", next}, {"route", kNormalRoute}};
    if (!(co_await MyWebRequest::Post("user/scenario/finish", OK_RETRY, form.WithLang())).answered) {
      co_return Skip::kGivenUp;
    }
    co_await MyWebRequest::Post("user/status", OK_RETRY);
    const std::string finished = std::exchange(next, NextCommonScenario());
    if (next == finished) {
      log::Warning("The prologue cannot be skipped: {} is still the next scenario", next);
      co_return Skip::kStuck;
    }
  }
  co_return Skip::kDone;
}

}  // namespace orchard
