#include "features/mini_game/play_request.h"

#include "core/answer_queries.h"
#include "core/qarv_main_system.h"

namespace orchard {

Form WithStories(const Form& form) {
  const auto* status = QARVMainSystem::GetCurrentScenarioStatus();
  Form whole = form.WithLang();
  whole.Add("storyID", status ? std::string(status->storyID) : "");
  whole.Add("eventStoryID", QARVMainSystem::GetEventCurrentStoryID());
  return whole;
}

}  // namespace orchard
