// The editors of story scenarios and of route scenarios.
#pragma once

#include "core/play/play_request.h"
#include "tools/scenarios/scenario_editor.h"

namespace orchard::tools {

using CreateEventRoot_Scenario_Manager =
    ScenarioEditorOf<EventRoot_ScenarioData, kRouteScenarios, PlayRequest::kRouteEditorFlag>;

// Also tests the way of a picture from the server and back.
class CreateStoryManager : public ScenarioEditorOf<StoryData, kStories, PlayRequest::kStoryManagerFlag> {
 public:
  std::optional<Bitmap> tex;

  // Fetches the test picture and lays it behind the first main text.
  void TestGetImage() { Start(GetImageProcessing()); }
  void PushImageData() { Start(PushImageProcessing()); }

 private:
  Routine<> GetImageProcessing();
  Routine<> PushImageProcessing();
};

}  // namespace orchard::tools
