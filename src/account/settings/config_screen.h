// The pad's settings screen: turns its pages, and stores, discards or resets what their controls changed.
#pragma once

#include <functional>

#include "assets/panels/common_ui.h"

namespace orchard {

struct ConfigPage : Component {
  Handle<Object> ChangeUI_L;
  Handle<Object> ChangeUI_R;
};

// One for all pages, so that discarding restores them all.
class ConfigScreen : public Component {
 public:
  Handle<CommonUI> commonUI;

  void Cancel();
  void TurnLeft() { Turn(&ConfigPage::ChangeUI_L); }
  void TurnRight() { Turn(&ConfigPage::ChangeUI_R); }
  void Reset();
  void Save();
  void SetBackUpConfig() const;

 private:
  void OnCreate() override { BackUp(); }
  void OnDestroy() override;
  void OnUpdate() override;

  void BackUp();
  void Turn(Handle<Object> ConfigPage::* neighbour) const;
  void Leave() const;
  // `onYes` runs once the dialog has faded, or at once for what must outlast an end of the game in the fade.
  enum class When { kAfterFade, kAtOnce };
  Routine<> Ask(std::string question, std::function<void()> onYes, When when = When::kAfterFade);

  // Each puts one live value back.
  std::vector<std::function<void()>> backups_;
  bool forceUpDateStop_ = false;
};

}  // namespace orchard
