// What a play earned, and where to go from there.
#pragma once

#include "features/mini_game/mini_game_manager.h"

namespace orchard {

class MiniGameResult : public Component {
 public:
  // The figures and buttons. Only a layer for a joined event has the event's links.
  struct Layer {
    Handle<Object> root;
    Handle<Text> pointText;
    Handle<Text> eventPointText;
    Handle<Text> staminaText;
    Handle<Button> playMoreButton;
    Handle<Button> goStoryButton;
    Handle<Button> goEventButton;
    Handle<Button> adRewardButton;
  };

  MiniGameManager::Type type = MiniGameManager::playedType;
  Handle<Object> textSpaceObject;
  Handle<Text> tipsText;
  Layer mainOnlyLayer;
  Layer mainAndEventLayer;
  Layer mainAndEventLayer_L;
  Handle<Object> POPUP_LL;
  Handle<Object> POPUP_S;
  Handle<Object> NoteObj_S;
  Handle<Text> titleText;
  Handle<Text> titleText_S;
  Handle<Text> mainText;
  Handle<Text> mainText_S;
  Handle<Text> adRewardText;
  Handle<Object> adRewardImageObj;
  Handle<ChangeSceneAsync> changeSceneAsync;
  bool isPOPSizeL = false;

  void ShowAds();
  void PlayMore();
  void InitGoStory();
  void InitGoEvent();
  bool IsQuiz() const { return type == MiniGameManager::Type::Type_A; }

 private:
  // The trust after the play.
  struct Outcome {
    std::optional<int> main;
    std::optional<int> event;
    std::string tips;
  };

  void OnStart() override;
  void OnUpdate() override;

  Outcome ReadOutcome() const;
  void ChooseLayer(const Outcome& outcome);
  void AnnounceGain(const std::string& gain);
  void AnnounceBonus(const std::string& gain);
  Routine<> AddBonusPoint();
  Routine<> FetchQuestion();

  Layer layer_;
};

}  // namespace orchard
