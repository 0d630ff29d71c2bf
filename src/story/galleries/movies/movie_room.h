// The movie room: the movies that have been seen, to watch again.
#pragma once

#include "assets/panels/common_ui.h"
#include "ui/pad/start_focus.h"

namespace orchard {

class MovieRoom : public Component {
 public:
  // The button to focus when the room opens again; -1 for none.
  static inline int returnfocus = -1;

  Handle<CommonUI> commonui_Show;
  Handle<CommonUI> commonui_Hide;
  Handle<SetFocusButton> setfocusbutton;
  // Each has the movie's picture on its own object.
  std::vector<Handle<Button>> Buttons;
  SpritePtr noImage;
  std::vector<std::string> filename;

  static void SetReturnFocus(int focus) { returnfocus = focus; }
  static void SetMoviePlayerMode();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Watch(int movie);
};

// Locks a button, and its own image, while none of the ","-separated movies has been seen.
class MovieRoom_AlreadyReadCheck : public Component {
 public:
  SpritePtr noImage;
  std::string filename;
  Handle<Button> button;

 private:
  void OnCreate() override;
};

// Writes the number of seen entries into its text.
class MovieRoom_AlreadyReadNumCheck : public Component {
 public:
  std::vector<std::string> filenames;

 private:
  void OnCreate() override;
};

}  // namespace orchard
