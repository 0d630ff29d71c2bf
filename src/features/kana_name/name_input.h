// Builds a given name from a grid of kana, by pad or keys.
#pragma once

#include <array>

#include "engine/text/text.h"
#include "features/kana_name/name_input_cursor.h"
#include "ui/motion/alpha_motion.h"

namespace orchard {

class NameInput : public Component {
 public:
  static constexpr int kLongestName = 4;
  // Heads side by side in one label.
  static constexpr int kBlockWidth = 5;

  // Outlasts the screen.
  static inline std::string name = "こもれび";

  // The head at (x, y) is in label y + x / 5 * 5; labels 10 and 11 are absent.
  std::array<Handle<Text>, 15> hiragana;
  std::string initname;
  std::vector<Handle<Text>> text;
  std::vector<Handle<Object>> underbar;
  Handle<NameInputCursor> nameinputcursor;
  Handle<Object> selectname;
  Handle<NameInputCursor2> nameinputcursor2;
  Handle<Text> selectnametext;
  Handle<AlphaMotion> nameinputalphamotion;

  // Asks whether to return to the title, whatever has been entered.
  void AskToLeave();

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  void Main();
  void Confirm();
  void Cancel();
  void Decide();
  void NameUpDate(const std::string& entered);
  void ShowGrid();
  void SetText();
  void SetWindowOpen(bool open);
  char32_t SelectedCandidate() const;
  void NameInputHide();

  Routine<bool> Ask(std::string question, std::string voice = "");
  Routine<> BackDialog();
  Routine<> DecideDialog();

  std::string name_BAK = name;
  std::vector<std::u32string> candidates_;
  bool onNameWindow = false;
  bool isMain = true;
  bool isHide = false;
  bool isBackToTitle = false;
  bool showDialog = false;
};

}  // namespace orchard
