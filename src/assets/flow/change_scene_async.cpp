#include "assets/flow/change_scene_async.h"

#include "assets/flow/prefetch_chains.h"
#include "assets/pictures/change_image_language_type.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"

namespace orchard {
namespace {

// The back action does nothing while the way back begins with the screen that is showing.
void TakeActiveScreenOffTheWayBack() {
  auto& wayBack = ChangeSceneAsync::returnSceneName;
  if (!wayBack.empty() && wayBack.back() == screens::ActiveName()) wayBack.pop_back();
}

// A request for the screen that is showing loads nothing.
bool StayOn(const std::string& scene) {
  if (scene != screens::ActiveName()) return false;
  TakeActiveScreenOffTheWayBack();
  SetInputEnabled(true);
  return true;
}

Chain Decide(std::string scene) {
  while (true) {
    const steps::Version version = co_await steps::CheckVersion();
    if (version == steps::Version::kOutdated) screens::Load("Top");
    if (version != steps::Version::kAccepted) co_return Onward::Failed();

    Onward onward = co_await Prefetch(scene);
    if (onward.scene.empty()) onward.scene = scene;
    if (onward.kind != Onward::Kind::kRedirect) co_return onward;
    scene = onward.scene;
    // The home screen is loaded anew even when it is showing, to announce that the event has ended.
    if (scene != "MyPage" && scene == screens::ActiveName()) co_return Onward::Failed();
  }
}

}  // namespace

void ChangeSceneAsync::LoadSceneAsync(std::string scene) {
  nextscene = scene;
  if (!isProcessing && !StayOn(scene)) Start(LoadSceneAsyncRoutine(std::move(scene)));
}

void ChangeSceneAsync::SetReturnScene() {
  if (nextscene != screens::ActiveName()) returnSceneName.push_back(screens::ActiveName());
}

void ChangeSceneAsync::Visit(std::string scene) {
  if (isProcessing) return;
  LoadSceneAsync(std::move(scene));
  SetReturnScene();
}

void ChangeSceneAsync::LoadReturnSceneAsync() {
  if (isProcessing || returnSceneName.empty() || returnSceneName.back() == screens::ActiveName()) return;
  std::string scene = returnSceneName.back();
  returnSceneName.pop_back();
  Start(LoadSceneAsyncRoutine(std::move(scene)));
}

// When the change replaces the screen that holds this component, the routine dies there and its guards end the change.
Routine<> ChangeSceneAsync::LoadSceneAsyncRoutine(std::string scene) {
  const ScopedFlag processing(isProcessing);
  const InputPause pause;
  Onward onward = co_await Decide(scene);
  if (onward.kind == Onward::Kind::kBaseless) log::Warning("There is nothing to show on \"{}\"", scene);
  if (onward.kind != Onward::Kind::kLoad) co_return TakeActiveScreenOffTheWayBack();

  ScreenLoad load = LoadHeld(onward);
  while (!IsReady(load)) co_await NextFrame();
  onward.companion.AllowActivation();
  load.AllowActivation();
  co_await load;
  if (onward.companion) co_return;

  co_await NextFrame();
  co_await Until([] { return !ChangeImageLanguageType::isProcessing; });
}

ChangeSceneAsync& SwitcherOf(Object& object) {
  Object* root = &object;
  while (root->Parent() && root->Parent() != &WorldRoot()) root = root->Parent();
  auto* switcher = root->Get<ChangeSceneAsync>();
  return switcher ? *switcher : root->Add<ChangeSceneAsync>();
}

namespace go {

std::function<void()> To(Object& screen, std::string scene) {
  return [switcher = Handle<ChangeSceneAsync>(SwitcherOf(screen)), scene] { switcher->LoadSceneAsync(scene); };
}

std::function<void()> Visit(Object& screen, std::string scene) {
  return [switcher = Handle<ChangeSceneAsync>(SwitcherOf(screen)), scene] { switcher->Visit(scene); };
}

std::function<void()> Back(Object& screen, std::string otherwise) {
  return [switcher = Handle<ChangeSceneAsync>(SwitcherOf(screen)), otherwise] {
    if (ChangeSceneAsync::CheckExistReturnScene()) {
      switcher->LoadReturnSceneAsync();
    } else {
      switcher->LoadSceneAsync(otherwise);
    }
  };
}

}  // namespace go
}  // namespace orchard
