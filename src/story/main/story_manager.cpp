#include "story/main/story_manager.h"

#include <algorithm>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/flow/change_scene_async.h"
#include "assets/pictures/image_components.h"
#include "common/look/chapters.h"
#include "core/answer_queries.h"
#include "core/input_pause.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "story/common/home_comment_script.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using enum StoryManager::SceneName;

constexpr int kHappyEndingStage = 100;
constexpr int kNormalEndingStage = 200;
constexpr int kMissionPending = 1;
constexpr int kMissionCleared = 2;

// The last finish answer may be that of another character's story.
const std::vector<NextScenarios>* Endings(bool fromStatus) {
  const ScenarioStatus* status = GetCurrentScenarioStatus();
  if (!status) return nullptr;
  const bool justOffered =
      scenarioFinish && scenarioFinish->storyID == status->storyID && scenarioFinish->nextScenarios.size() >= 2;
  return justOffered && !fromStatus ? &scenarioFinish->nextScenarios : &status->nextScenarios;
}

NextScenarios Ending(int route, bool fromStatus) {
  const int stage = route == StoryManager::kHappyRoute ? kHappyEndingStage : kNormalEndingStage;
  NextScenarios found;
  if (const auto* endings = Endings(fromStatus)) {
    for (const NextScenarios& ending : *endings) {
      if (ending.stage == stage) found = ending;
    }
  }
  return found;
}

bool AnEndingIsNext() {
  return scenarioStart && scenarioStart->story == 1 &&
         (scenarioStart->stage == kHappyEndingStage || scenarioStart->stage == kNormalEndingStage);
}

bool IsMet(std::optional<int> required, std::optional<int> held) { return required && held && *held >= *required; }

void Show(const Handle<Text>& label, std::optional<int> number) {
  if (label) label->text = number ? std::to_string(*number) : "–";
}

void ShowPair(const Handle<Button>& route, const Handle<Button>& gems, bool met) {
  if (route) route->Owner().SetActive(met);
  if (gems) gems->Owner().SetActive(!met);
}

}  // namespace

void StoryManager::OnCreate() {
  StatusUpdate(false);
  if (endThumnail) InitEndThumnail();
  if (sceneName == SceneName::Story) InitChara();
  if (peepButton) peepButton->interactable = PeepCheck();
  Start(InitPOP());
}

void StoryManager::OnUpdate() {
  if (StoryGauge_GaugeMaskScript && prevGauge != storyGauge) StoryGaugeUpdate();
  if (IsMissionCleared()) Start(ClearMission());
}

std::optional<int> StoryManager::Required(int route, bool checkUserStatus) const {
  if (sceneName == StorySelectEnd) return Ending(route, checkUserStatus).route1RequiredStoryPoint;
  if (!scenarioStart) return std::nullopt;
  const bool happy = route == kHappyRoute;
  if (sceneName == StoryMission) {
    return happy ? scenarioStart->route2RequiredMissionPoint : scenarioStart->route1RequiredMissionPoint;
  }
  return happy ? scenarioStart->route2RequiredStoryPoint : scenarioStart->route1RequiredStoryPoint;
}

std::optional<int> StoryManager::Held() const {
  const ScenarioStatus* status = GetCurrentScenarioStatus();
  if (!status) return std::nullopt;
  return sceneName == StoryMission ? status->currentMissionPoint : status->currentStoryPoint;
}

void StoryManager::StatusUpdate(bool checkUserStatus) {
  if (const ScenarioStatus* status = GetCurrentScenarioStatus(); status && scenarioStart) {
    if (nextStoryText) nextStoryText->text = scenarioStart->title;
    if (chapterText)
      chapterText->text = ChapterOfPart(scenarioStart->storyID, scenarioStart->stage, scenarioStart->story);
    Show(trustText, status->currentMissionPoint);
    Show(pointText, status->currentStoryPoint);
  }
  Show(requiredValueHappyText, Required(kHappyRoute));
  Show(requiredValueNormalText, Required(kNormalRoute));
  Show(currentValueText, Held());
  const bool met = text_Met && IsMet(Required(kNormalRoute, checkUserStatus), Held());
  SetShown(text_Met, met);
  SetShown(text_Ending, !met && AnEndingIsNext());
  SetShown(text_Story, !met && !AnEndingIsNext());
  CheckAttention(checkUserStatus);
}

void StoryManager::CheckAttention(bool checkUserStatus) {
  if (sceneName == SceneName::Story || sceneName == StoryMission) return;
  ShowPair(happyRouteButton, replenishWithGemsButton, IsMet(Required(kHappyRoute, checkUserStatus), Held()));
  ShowPair(normalRouteButton, replenishWithGemsButton_NORMAL, IsMet(Required(kNormalRoute, checkUserStatus), Held()));
  if (sceneName != StorySelectEnd) return;
  happyScenarioID = Ending(kHappyRoute, checkUserStatus).scenarioID;
  normalScenarioID = Ending(kNormalRoute, checkUserStatus).scenarioID;
}

void StoryManager::InitEndThumnail() {
  if (sceneName == StoryMissionAffection) endThumnail->Owner().Parent()->SetActive(AnEndingIsNext());
  const std::string name = "endcheck_c" + std::to_string(selectCharaNumber);
  ShowAtNativeSize(*endThumnail, MyAssetBundleManager::GetAssetBundleBANNER(name));
}

void StoryManager::InitChara() {
  if (!charaObjects.empty()) {
    if (commonCharaImage) commonCharaImage->Owner().SetActive(false);
    ShowOnly(charaObjects, selectCharaNumber);
  } else if (static_cast<size_t>(selectCharaNumber) < commonCharaImageFileNames.size()) {
    commonCharaImage->Owner().SetActive(true);
    ShowInterfacePicture(*commonCharaImage, commonCharaImageFileNames[selectCharaNumber]);
  }
}

void StoryManager::StoryGaugeUpdate() {
  StoryGauge_GaugeMaskScript->value = std::min(static_cast<float>(storyGauge) / storyGaugeMax, 1.f);
  prevGauge = storyGauge;
}

bool StoryManager::IsMissionCleared() const {
  if (sceneName != StoryMission || screens::ActiveName() != "StoryMission" || !scenarioStart) return false;
  if (instantiateIncreasedAffection || isPOPUPCheck || isInitPOP) return false;
  // A change of screen may refresh the points on its way out.
  if (ChangeSceneAsync::isProcessing) return false;
  if (refillPanel_ && refillPanel_->IsActive()) return false;
  return prefs::GetInt(keys::Mission(scenarioStart->scenarioID)) == kMissionPending &&
         IsMet(Required(kNormalRoute), Held());
}

Routine<> StoryManager::ClearMission() {
  prefs::SetInt(keys::Mission(scenarioStart->scenarioID), kMissionCleared);
  prefs::Save();
  SetInputEnabled(true);
  screens::Load("Story", LoadMode::kAdditive);
  screens::Load("MissionClear", LoadMode::kAdditive);
  co_await Until([] { return screens::Loaded("MissionClear") != nullptr; });
  // This screen stays loaded underneath, where keys and pad must not find its controls.
  Owner().SetActive(false);
}

void StoryManager::PurchaseOrReplenishStoryGauge() {
  OfferRefill({.onRefilled = [this] { StatusUpdate(false); }});
}

void StoryManager::PurchaseOrReplenish(int route) {
  OfferRefill({.type = sceneName == StoryMission ? RefillType::Mission : RefillType::Affection,
               .limit = Required(route).value_or(0),
               .onRefilled = [this] { StatusUpdate(true); }});
}

void StoryManager::OfferRefill(RefillRequest refill) {
  refillPanel_ = orchard::OfferRefill(std::move(refill), GemShopType::Normal);
}

}  // namespace orchard
