// The screen switcher: checks the version, fetches what the target shows, loads it, and keeps the way back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace orchard {

class ChangeSceneAsync : public Component {
 public:
  // A change is running; other requests are ignored meanwhile.
  static inline bool isProcessing = false;
  // The way back; the last name is the top.
  static inline std::vector<std::string> returnSceneName;

  // The name last asked for, even when the request was ignored.
  std::string nextscene;

  void LoadSceneAsync(std::string scene);
  // Call it right after `LoadSceneAsync`, so that the back action returns to the active screen.
  void SetReturnScene();
  // Both of the above.
  void Visit(std::string scene);
  // The back action.
  void LoadReturnSceneAsync();
  // One whole change. However it ends, `isProcessing` is clear and input is on afterwards.
  Routine<> LoadSceneAsyncRoutine(std::string scene);

  static void ResetReturnScene() { returnSceneName.clear(); }
  static bool CheckExistReturnScene() { return !returnSceneName.empty(); }
};

// The switcher of the screen or persistent object that holds `object`; it is added on first use.
ChangeSceneAsync& SwitcherOf(Object& object);

// Actions for a layout's buttons: kit::MenuRow(list, "Gacha", "redeem", kGacha, go::Visit(screen, "Gacha")).
namespace go {

std::function<void()> To(Object& screen, std::string scene);
// Remembers the way back.
std::function<void()> Visit(Object& screen, std::string scene);
// To the remembered screen; to `otherwise` when there is none.
std::function<void()> Back(Object& screen, std::string otherwise = "MyPage");

}  // namespace go
}  // namespace orchard
