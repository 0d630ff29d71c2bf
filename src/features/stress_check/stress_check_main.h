// Asks the questions of a stress check one at a time, and sends the answers.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "core/records/features.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

class StressCheckMain : public Component {
 public:
  Handle<ChangeSceneAsync> changeSceneAsync;
  Handle<GaugeMaskScript> gaugeMaskScript_arrow;
  Handle<GaugeMaskScript> gaugeMaskScript;
  Handle<Text> questionText;
  // By selection: the button, its words, and the mark and words that it shows when chosen.
  std::vector<Handle<Button>> answerButtons;
  std::vector<Handle<Text>> answerTexts;
  std::vector<Handle<Object>> selectImageObjects;
  std::vector<Handle<Text>> answerTexts_Select;

  // The selections count from 0.
  void Answer(int no);
  void Next();
  void Back();

 private:
  struct Step {
    QARVMainSystem::CheckStartQuestion question;
    // The list of the finish body that takes the answer.
    MaybeList<int> QARVMainSystem::CheckFinish_Post::* answers;
    // From 1.
    int answer = 1;
  };

  void OnStart() override;
  void OnUpdate() override;

  bool IsAsking() const { return questionCount < std::ssize(steps_); }
  void ShowQuestion();
  Routine<> Finish();

  // The questions of all categories in one row, and how many of them lie behind.
  std::vector<Step> steps_;
  int questionCount = 0;
};

}  // namespace orchard
