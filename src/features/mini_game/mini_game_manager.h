// The top of the mini games: spends stamina on a quiz, an outing or several skipped plays.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class MiniGameManager : public Component {
 public:
  enum class Type {
    Type_A,  // the quiz
    Type_B,  // the random game
  };
  static constexpr int kPlaces = 4;

  // What the result screens need to know of the play just made.
  static inline Type playedType = Type::Type_B;
  static inline bool isSkip = false;
  static inline bool isAdReward = false;
  static inline int goPlaceNumber = 0;

  // The game that a skip plays.
  Type type = Type::Type_B;
  Handle<Text> NowMiniGameGaugeText;
  Handle<Text> NeedMiniGameGaugeText;
  Handle<Text> TrustText;
  Handle<Object> POPUP_Skip;
  Handle<ChangeSceneAsync> changeSceneAsync;
  // Button i stands for i + 1 plays.
  std::vector<Handle<Button>> SkipTimesButtons;
  Handle<TabManager> tabManager;
  Handle<Button> decideButton;

  static const char* PlayEndpoint(Type game) {
    return game == Type::Type_B ? "user/randomgame/play" : "user/minigame/play";
  }

  // A random game at place `num`, or the quiz for 0.
  void MiniGameStart(int num = 0);
  void POPUPShowMiniGameSkip();
  void MiniGameSkip() { Start(Skip(tabManager->tabNo + 1)); }

 private:
  void OnCreate() override { isSkip = isAdReward = false; }
  void OnStart() override { NeedMiniGameGaugeText->text = "1"; }
  void OnUpdate() override;

  Routine<> StartQuiz();
  Routine<> PlayAt(int place);
  Routine<> Skip(int plays);
};

}  // namespace orchard
