/*
 * Unloads the active screen in a routine and then makes the named screen active, even if this
 * component is destroyed before the routine can do so.
 */
#include "assets/panels/common_scene_script.h"

#include "engine/scene/screens.h"

namespace orchard {

void CommonSceneScript::ActiveSceneClose(std::string setActiveSceneName) {
  if (std::exchange(isProcessing_, true)) return;
  setActiveSceneName_ = std::move(setActiveSceneName);
  Start(Close());
}

Routine<> CommonSceneScript::Close() {
  co_await screens::Unload(screens::ActiveName());
  isProcessing_ = false;
  HandBack();
}

void CommonSceneScript::HandBack() {
  // The exchange empties the name, so a second call from OnDestroy changes nothing.
  if (!setActiveSceneName_.empty()) screens::SetActive(std::exchange(setActiveSceneName_, ""));
}

}  // namespace orchard
