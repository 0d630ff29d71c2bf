// The levels of the story album, made from the held answers.
#pragma once

#include <algorithm>
#include <memory>

#include "core/answers.h"

namespace orchard {

// One entry of a level: enough to show it again after a replay.
struct ScenarioAlbumButton {
  // What a press does.
  enum class FuncType {
    SetEventStage,
    SetEventScenarioList,
    EventStoryScenarioStart,
    SideStoryScenarioStart,
    SetScenarioList,
    ScenarioStart
  };

  FuncType funcType{};
  // The id of what it stands for; its item bears it.
  std::string name;
  std::string text;
  bool interactable = true;
  bool isReaded = true;
  std::string eventID;
  std::string eventScenarioID;
  QARVMainSystem::Stage stage;
  QARVMainSystem::StageScenario stageScenario;
  std::vector<QARVMainSystem::EventReadGetEventStageScenario> eventStageScenarios;
  QARVMainSystem::SideStoryData sideStoryData;
};

// Shared, so that the hub can mark the side story of a level that was handed over.
using AlbumRecord = std::shared_ptr<ScenarioAlbumButton>;

struct ScenarioAlbumHierarchy {
  // Of the entry that opened it; empty at the top.
  std::string title;
  std::vector<AlbumRecord> buttonList;
  float verticalNormalizedPosition = 1;

  std::ptrdiff_t CountOf(ScenarioAlbumButton::FuncType type) const {
    return std::ranges::count(buttonList, type, &ScenarioAlbumButton::funcType);
  }
};

struct AlbumLevels {
  enum Tab { kMain, kGacha, kEvents, kTrade, kTechniques };

  // The main tab lists the prologue's side stories in place of the common story.
  bool prologueType_Digest = false;
  // Every stage and scenario of a main story can be pressed.
  bool debug = false;

  ScenarioAlbumHierarchy Top(int tab, int characterTab) const;
  // From the held "user/stage/get" answer.
  ScenarioAlbumHierarchy Scenarios(std::string title) const;
  // From the held "event/read/get" answer.
  static ScenarioAlbumHierarchy EventStages(const ScenarioAlbumButton& event, int characterTab);
  static ScenarioAlbumHierarchy EventScenarios(const ScenarioAlbumButton& eventStage);
  // They follow the top level of the technique tab, and belong to no level.
  static std::vector<QARVMainSystem::MentalTipsData> Tips(int characterTab);
  // An owned side story of that tab has not been read.
  static bool HasUnread(int tab);

 private:
  void AddMainStories(int characterTab, ScenarioAlbumHierarchy& level) const;
  void SetStage(const QARVMainSystem::Story& story, ScenarioAlbumHierarchy& level) const;
};

}  // namespace orchard
