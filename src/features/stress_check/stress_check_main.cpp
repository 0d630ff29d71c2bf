/*
 * Joins the four question lists of the started check into one row of steps, walks along it with
 * questionCount as the only cursor, and posts the answers sorted back into their four lists.
 * OnStart copies the questions once, so checkStart must be filled before this screen starts.
 * OnUpdate draws gauges and mark from the stored state, so Answer only has to set a number.
 */
#include "features/stress_check/stress_check_main.h"

#include "core/answers.h"
#include "core/config.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// Pairs each question list with the list that takes its answers; the order here is the order of
// asking.
constexpr std::pair<MaybeList<CheckStartQuestion> CheckStart::*, MaybeList<int> CheckFinish_Post::*> kSections[] = {
    {&CheckStart::questionA, &CheckFinish_Post::answerA},
    {&CheckStart::questionB, &CheckFinish_Post::answerB},
    {&CheckStart::questionC, &CheckFinish_Post::answerC},
    {&CheckStart::questionD, &CheckFinish_Post::answerD},
};

}  // namespace

void StressCheckMain::OnStart() {
  const CheckStart start = checkStart.value_or(CheckStart());
  for (const auto& [questions, answers] : kSections) {
    for (const CheckStartQuestion& question : start.*questions) steps_.push_back({question, answers});
  }
  for (const auto& button : answerButtons) button->Owner().SetActive(false);
  ShowQuestion();
}

void StressCheckMain::OnUpdate() {
  // With 3 of 12 questions passed this is 0.25; without questions it is 0, which avoids a division
  // by zero.
  const float progress = steps_.empty() ? 0 : static_cast<float>(questionCount) / static_cast<float>(steps_.size());
  gaugeMaskScript->value = gaugeMaskScript_arrow->value = progress;
  if (IsAsking()) ShowOnly(selectImageObjects, steps_[questionCount].answer - 1);
}

void StressCheckMain::ShowQuestion() {
  if (!IsAsking()) return;
  // Each showing, also one reached by Back, starts at the first selection.
  Answer(0);
  const CheckStartQuestion& asked = steps_[questionCount].question;
  const std::string description = asked.itemDescription.IsAbsent() ? "" : asked.itemDescription + "\n";
  questionText->text = asked.question + "\n" + description + asked.item;
  for (size_t i = 0; i < answerButtons.size(); ++i) {
    const bool offered = i < asked.selections.size();
    answerButtons[i]->Owner().SetActive(offered);
    if (offered) answerTexts[i]->text = answerTexts_Select[i]->text = asked.selections[i].title;
  }
}

void StressCheckMain::Answer(int no) {
  if (IsAsking()) steps_[questionCount].answer = no + 1;
}

void StressCheckMain::Next() {
  if (IsAsking()) ++questionCount;
  ShowQuestion();
  // Past the last question the answers are sent. If the post is not answered, questionCount stays
  // there, so pressing Next again sends them once more.
  if (!IsAsking()) Start(Finish());
}

void StressCheckMain::Back() {
  if (questionCount > 0) --questionCount;
  ShowQuestion();
}

Routine<> StressCheckMain::Finish() {
  const InputPause pause;
  CheckFinish_Post body;
  body.lang = Config::LanguageCode();
  body.resumeCount = prefs::GetInt(keys::kResumeCount, 1);
  // Gives every section a list first, so one without questions holds an empty list rather than
  // none.
  for (const auto& section : kSections) body.*section.second = std::vector<int>();
  for (const Step& step : steps_) (body.*step.answers).push_back(step.answer);
  const auto scored = co_await MyWebRequest::Post("user/check/finish", OK_RETRY, {}, true, {}, WriteRecord(body));
  if (!scored.answered) co_return;
  // The hearts that the check earned are counted on the server; the header shows them with the result.
  const bool earned = QARVMainSystem::checkFinish && QARVMainSystem::checkFinish->addPoint.value_or(0) > 0;
  if (earned) co_await MyWebRequest::Post("user/status", OK_RETRY);
  changeSceneAsync->LoadSceneAsync("StressCheckResult");
}

}  // namespace orchard
