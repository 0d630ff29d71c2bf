/*
 * Asks the server to start a side story and, only once that is answered, sets the shared play
 * state and loads "Main".
 */
#include "common/openers/side_story.h"

#include "assets/flow/change_scene_async.h"
#include "core/input_pause.h"
#include "core/my_web_request.h"
#include "core/play/play_request.h"
#include "core/qarv_main_system.h"

namespace orchard {

Routine<bool> SideStoryScenarioStart(Handle<Object> screen, std::string sideStoryID, std::string returnScene) {
  {
    // Lives just as long as the block, so input returns before the scene changes and also on the
    // early `co_return`.
    const InputPause pause;
    const Form form{{"sideStoryID", sideStoryID}};
    if (!(co_await MyWebRequest::Post("user/sidestory/start", YESNO, form.WithLang())).answered) co_return false;
  }
  QARVMainSystem::isSideStoryPlay = true;
  QARVMainSystem::isEventStoryPlay = false;
  PlayRequest::returnScene = std::move(returnScene);
  SwitcherOf(*screen).LoadSceneAsync("Main");
  co_return true;
}

}  // namespace orchard
