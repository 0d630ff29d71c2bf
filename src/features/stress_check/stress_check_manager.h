// The top of the stress check: the categories, the consent and the last three results.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/toolkit/scroll_view.h"
#include "features/stress_check/check_report.h"

namespace orchard {

class StressCheckManager : public MemoWriter {
 public:
  static constexpr const char* kCategories[] = {"A", "B", "C", "all"};

  StressCheckManager() { refreshesHistory = true; }

  Handle<ChangeSceneAsync> changeSceneAsync;
  std::string selectCategory;
  std::vector<Handle<Button>> categoryButtons;
  std::vector<Handle<Object>> buttonImages;
  std::vector<Handle<Text>> historyDateTexts;
  Handle<Object> historyPOP;
  Handle<Text> historyText;
  std::vector<Handle<Button>> TabBUttons;
  std::vector<Handle<Object>> TabOnImages;
  Handle<ScrollView> scrollRect;
  Handle<Button> startButton;
  bool isNoImplement = false;
  Handle<InputField> inputField;

  void SetCategory(int no);
  void CheckStart() { Start(Begin()); }
  void CheckHistory() { Start(OpenHistory()); }
  void SetHistory(int no);
  // Hides the categories that were played, or shows them again.
  void NoImplement();

 private:
  void OnStart() override { startButton->interactable = false; }
  Routine<> Begin();
  Routine<> OpenHistory();
};

}  // namespace orchard
