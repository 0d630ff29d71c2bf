// The scene replay room: each character's scenes, which can be played again once a story has reached them.
#pragma once

#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class SceneReplayRoom : public Component {
 public:
  static constexpr int kRows = 9;
  static constexpr int kPerPage = 2 * kRows;

  // The left column, then the right one.
  std::vector<Handle<Button>> buttons;
  std::vector<Handle<Text>> buttonTexts;
  // A heading for each character.
  std::vector<Handle<Object>> charaPageObject;
  Handle<Object> pageL;
  Handle<Object> pageR;
  // Built-in texts, one for each character, with lines of "script,title,label[,further flags]".
  std::vector<std::string> replaylistpath;
  Signal<int> charaPageChanged;

  void AddCharaPage(int add);
  int GetCharaPage() const { return charaPage; }
  int GetScenarioPage() const { return scenarioPage; }
  int GetScenarioPageMax() const { return scenarioPageMax; }
  void AddScenarioPage(int add) { TurnTo(scenarioPage + add, add); }
  void SetScenarioPage(int no) { TurnTo(no, no); }
  const std::vector<std::string>& GetFileList() const { return filenameList.at(charaPage); }
  static void ReplayStart(std::string filename, std::string label);
  static void PlaySysSE(const std::string& filename);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TurnTo(int page, int direction);
  void BuildPage();
  void Bind(int button, const std::string* entry);

  int charaPage = 0;
  int scenarioPage = 0;
  int scenarioPageMax = 0;
  std::vector<std::vector<std::string>> filenameList;
};

}  // namespace orchard
