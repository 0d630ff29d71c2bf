// What one screen leaves for the next to come back to: a screen, or one of its panels.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// A back button. One remembered screen serves one button; without one it hides itself.
class ReturnButtonScript : public Component {
 public:
  static inline std::string retScene;

  // Remembers the active screen.
  void SetReturnScene();
  // Makes the remembered screen the panel switcher's next one.
  template <typename PanelSwitcher>
  void ReturnScene(PanelSwitcher& commonUI) {
    commonUI.nextscene = tmpRetScene_;
    retScene.clear();
  }

 private:
  void OnStart() override;

  std::string tmpRetScene_;
};

// Opens the remembered one of a screen's panels, each time the screen is entered.
class ReturnSelectUI : public Component {
 public:
  // Empty leaves the panels as they were built.
  static inline std::string returnUIName;
  // The panel's child to show with it.
  static inline std::string returnShowType = "show";

  std::vector<Handle<Object>> returnUI;

  static void SetReturnUIName(std::string name) { returnUIName = std::move(name); }
  static void SetReturnType(std::string name) { returnShowType = std::move(name); }

 private:
  void OnCreate() override;
};

}  // namespace orchard
