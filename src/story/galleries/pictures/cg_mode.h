// The picture gallery: the stills that the stories have shown, from which their scenes can be played again.
#pragma once

#include "assets/panels/common_ui.h"
#include "engine/text/text.h"
#include "story/albums/stills/still_viewer.h"
#include "ui/pad/start_focus.h"

namespace orchard {

class CGmode : public Component {
 public:
  struct Entry {
    // One or more picture names, separated by ";".
    std::string files;
    // A script, a comma and a label; empty when it has no scene.
    std::string scenario;
    std::string title;
    Handle<Button> button;
  };
  struct Page {
    Handle<Object> root;
    // On the group of thumbnails.
    Handle<SetFocusButton> buttons;
    std::vector<Entry> entries;
  };

  // The last entry of the last page is the bonus for having seen all the others.
  std::vector<Page> Pages;
  // Shown and hidden with the page of the same number; may be empty.
  std::vector<Handle<Object>> HidePages;
  Handle<StillViewer> CGView;
  // The viewer's explanation and touch controls.
  Handle<Object> Setumei;
  Handle<Text> title;
  // Says how the bonus is earned, until it is.
  Handle<Object> bonusNote;
  Handle<CommonUI> commonui;
  Handle<CommonUI> commonui_hide;
  Signal<int> pageChanged;

  void ShowPage(int no);
  void SetButtonNo(int no) { buttonNo = no; }
  void CGShowStart(std::string filename);
  // These three act only while the viewer rests on a picture.
  void ToggleOverlay();
  void Replay();
  void StepEntry(int step);

 private:
  // Before the thumbnails are created, so that they show the bonus at once.
  void OnCreate() override;
  void OnUpdate() override;
  bool IsViewerAtRest() const { return canupdate && CGView->Owner().IsActive() && !wait; }
  Routine<> View(std::string filename);
  Routine<> AskReplay(std::string script, std::string label);

  int pageNo = 0;
  int buttonNo = 0;
  int framecount = 0;
  bool canupdate = false;
  // The viewer is fading.
  bool wait = false;
  bool setumei_show = false;
};

// Gives its image the locked look while no picture of the entry has been seen.
class CGmode_AlreadyReadCheck : public Component {
 public:
  SpritePtr noImage;
  std::string filename;

 private:
  void OnCreate() override;
};

// Writes the number of seen entries into its text.
class CGmode_AlreadyReadNumCheck : public Component {
 public:
  std::vector<std::string> filenames;

 private:
  void OnCreate() override;
};

}  // namespace orchard
