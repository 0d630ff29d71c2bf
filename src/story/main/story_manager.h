// The five screens between home and a scenario of the main story: what it requires, and the gates on the way to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/openers/openers.h"
#include "engine/graphics/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

// A screen links only what it shows.
class StoryManager : public Component {
 public:
  enum class SceneName { Story, StorySelectRoute, StorySelectEnd, StoryMission, StoryMissionAffection };
  static constexpr int kNormalRoute = 1;
  static constexpr int kHappyRoute = 2;

  explicit StoryManager(SceneName screen) : sceneName(screen) {}

  const SceneName sceneName;
  Handle<Button> skipButton;
  Handle<Button> peepButton;
  Handle<GaugeMaskScript> StoryGauge_GaugeMaskScript;

  Handle<Text> nextStoryText;
  // The chapter that the next scenario is a part of.
  Handle<Text> chapterText;
  Handle<Text> trustText;
  Handle<Text> pointText;
  // One picture a character number; or else one image, and the names of its pictures.
  std::vector<Handle<Object>> charaObjects;
  Handle<Image> commonCharaImage;
  std::vector<std::string> commonCharaImageFileNames;

  // Its parent is its mount.
  Handle<Image> endThumnail;
  // The affection gate's two captions.
  Handle<Object> text_Story;
  Handle<Object> text_Ending;
  // Shown in place of both once the points suffice.
  Handle<Object> text_Met;

  // Of each pair, the first shows while the points suffice and the second while they do not.
  Handle<Button> happyRouteButton;
  Handle<Button> replenishWithGemsButton;
  Handle<Button> normalRouteButton;
  Handle<Button> replenishWithGemsButton_NORMAL;
  Handle<Text> requiredValueHappyText;
  Handle<Text> requiredValueNormalText;
  Handle<Text> currentValueText;

  // `checkUserStatus` says that points were just bought, so the status is newer than the last finish answer.
  void StatusUpdate(bool checkUserStatus);
  // These open the refill panel, or the gem shop for a player without gems.
  void PurchaseOrReplenishStoryGauge();
  void PurchaseOrReplenish(int route);

  void StartNextStory() { Start(StartRoutine(kNormalRoute, false)); }
  void StartNextStorySelectedRoute(int route) { Start(StartRoutine(route, true)); }
  static bool PeepCheck();
  void StartPeepStory();
  void PrologueSkip() { Start(PrologueSkipRoutine()); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::optional<int> Required(int route, bool checkUserStatus = false) const;
  std::optional<int> Held() const;
  void CheckAttention(bool checkUserStatus);
  void InitEndThumnail();
  void InitChara();
  void StoryGaugeUpdate();
  bool IsMissionCleared() const;
  Routine<> ClearMission();
  void OfferRefill(RefillRequest refill);

  Routine<> StartRoutine(int route, bool routeSelected);
  Routine<bool> FetchEnding(int route);
  std::string GateBeforeStart(bool routeSelected) const;
  void Play();

  Routine<> InitPOP();
  Routine<> POPUPCheck();
  Routine<> PrologueSkipRoutine();
  // Given up when a request was: the request road has told the player why.
  enum class Skip { kDone, kStuck, kGivenUp };
  Routine<Skip> FinishCommonStory();

  int prevGauge = -1;
  std::string happyScenarioID;
  std::string normalScenarioID;
  Handle<Object> instantiateIncreasedAffection;
  Handle<Object> refillPanel_;
  bool isInitPOP = false;
  bool isPOPUPCheck = false;
};

}  // namespace orchard
