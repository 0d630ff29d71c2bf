// The title for testing scripts: it plays a local file or a scenario of the game server, and comes back afterwards.
#pragma once

#include "core/my_web_request.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"
#include "tools/script_test/developer_aids.h"

namespace orchard::tools {

class ScriptWorkTitle : public Component {
 public:
  // Shown once the server is set up.
  Handle<Object> Panel;
  Handle<Object> LocalLayer;
  // Shown while the server is being asked.
  Handle<Text> accessText;
  Handle<DropDown> dropdown;
  Handle<DropDown> LanguageSelectDropdown;
  Handle<DropDown> RouteSelectDropdown;
  // The server scenario's id.
  Handle<InputField> inputField;
  // The launches counted toward the review prompt, and the days of its wait that have passed.
  Handle<InputField> reviewDebug_Activation_InputField;
  Handle<InputField> reviewDebug_NextDisplay_InputField;
  // Says which folder the Local tab reads, and whether it is there.
  Handle<Text> folderNote;
  // Play the local script, whole or from a line; disabled while the folder has none.
  std::vector<Handle<Button>> localPlayButtons;
  // The line to play from, counted from 1.
  Handle<InputField> lineField;
  Handle<JumpToLine> jumpToLine;
  int language = 0;
  int routeSelect = 0;
  // What the author chose, kept from one play to the next.
  static inline int keptLanguage = 0;
  static inline int keptRoute = 0;
  static inline int keptTab = 0;
  // As typed, whether played from or not.
  static inline std::string keptLine;
  static inline std::string keptScript;

  // Makes the selected local script the one that "Main" plays next; false when there is none.
  bool ChooseLocalScript() const;
  void Decide() const;
  // Refuses, at the foot of the page, a line that the chosen script does not have.
  void PlayFromLine();
  void API_Decide() { Start(ServerPlay()); }
  void SetLanguage() { keptLanguage = language = LanguageSelectDropdown->Index(); }
  void SetRoute() { keptRoute = routeSelect = RouteSelectDropdown->Index(); }
  Routine<> SetUpServer();

  // Does nothing unless both review fields hold whole numbers.
  void StartNormalMode() const;
  static void GaugeDebug(int num);
  static void LoginBonusDebug(Object& obj);

 private:
  void OnCreate() override;
  void OnStart() override;
  // Lists again once a second while the Local tab is shown, so that a folder or a file made meanwhile is offered.
  void OnUpdate() override;
  void ListLocalScripts(std::optional<std::vector<std::string>> scripts);
  // The folder's scripts as the Local tab offers them; absent when there is no folder.
  static std::optional<std::vector<std::string>> LocalScripts();
  Routine<bool> AskAsUser(std::string request, MyWebRequest::ErrorDialogType onError, Form form);
  Routine<> ServerPlay();

  float sinceListed_ = 0;
  std::optional<std::vector<std::string>> listed_;
};

}  // namespace orchard::tools
