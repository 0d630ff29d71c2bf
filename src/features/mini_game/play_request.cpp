/*
 * Builds the forms that mini-game requests send, adding the stories that are current at the moment
 * of the call.
 */
#include "features/mini_game/play_request.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"

namespace orchard {

namespace {

// Without a current scenario the story is sent as an empty string.
std::string CurrentStory() {
  const auto* status = QARVMainSystem::GetCurrentScenarioStatus();
  return status ? std::string(status->storyID) : "";
}

}  // namespace

Form WithStories(const Form& form) {
  Form whole = form.WithLang();
  whole.Add("storyID", CurrentStory());
  whole.Add("eventStoryID", QARVMainSystem::GetEventCurrentStoryID());
  return whole;
}

Form QuestionForm() {
  Form form = Form().WithLang();
  form.Add("storyID", CurrentStory());
  return form;
}

}  // namespace orchard
