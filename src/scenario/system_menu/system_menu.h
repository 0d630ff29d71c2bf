// The menu that slides in over a story: the settings, the quick slot, and the way out to the title or the replay rooms.
#pragma once

#include <functional>

#include "engine/graphics/canvas.h"
#include "engine/routine/routine.h"
#include "engine/toolkit/control.h"

namespace orchard {

// Its object also carries a `GroupAlpha`. Every slide-in starts where the object stood when it was created.
class SystemMenu : public Component {
 public:
  // Local positions, and milliseconds.
  Vec2 showendpos;
  Vec2 hideendpos;
  int showtime = 250;
  int hidetime = 150;
  // The menu is frozen while one of these is active.
  std::vector<Handle<Object>> pushEffectObj;
  Handle<Button> firstFocus;

  void SystemMenuShow();
  void SystemMenuHide(bool isdestroy);
  // The button to focus when the menu shows again.
  void SetFocus(Button& bt) { returnFocus_ = bt; }

  // What the screen does for a button: refused in place with the error sound where it is not possible.
  struct Action {
    std::function<bool()> possible;
    std::function<Routine<>()> run;
  };
  // The quick save and load, each with its question.
  Action quickSave;
  Action quickLoad;

  // They put the menu away while they ask, and bring it back unless the story has moved elsewhere.
  void Save() { RunAway(quickSave); }
  void Load() { RunAway(quickLoad); }
  // The story was restarted: the menu goes once it is away.
  void StoryMoved() { storyMoved_ = true; }
  void Config();
  // "Title" or "SceneReplayRoom"; it asks first.
  void LoadScene(std::string scene);
  // Closes the menu and goes on with the story.
  void Cancel();

 private:
  enum class Slide { kNone, kIn, kOut };

  void OnCreate() override { initpos_ = Owner().LocalPosition(); }
  void OnEnable() override;
  void OnUpdate() override;

  bool Frozen() const;
  // Plays the sound of a choice, unless the menu is away or busy with another.
  bool TakeChoice() const;
  void Begin(Slide slide);
  void Step();
  float SlideFrames() const;
  Routine<> SlideOut();
  void RunAway(const Action& action);
  Routine<> Away(std::function<Routine<>()> action);
  Routine<> VisitSettings();
  Routine<> AskToLeave(std::string question, std::string scene);

  Slide slide_ = Slide::kNone;
  bool shown_ = false;
  bool isdestroy_ = false;
  bool storyMoved_ = false;
  int framecount_ = 0;
  Vec2 initpos_;
  Vec2 addpos_;
  Vec2 velocity_;
  float aVelocity_ = 0;
  Handle<Button> returnFocus_;
};

}  // namespace orchard
