// One panel of a screen that is a stack of panels. It hands over to another panel, or, as the fade-out panel, to
// another screen. Unlike the screen switcher it asks the server nothing.
#pragma once

#include "ui/motion/alpha_motion.h"

namespace orchard {

class CommonUI : public Component {
 public:
  std::string nextscene = "Title";
  // By way of the stop-over hub.
  bool stopover = true;
  // Leaves for `nextscene` once the fade on its object has ended.
  bool changescene = false;
  // After `moviestarttime` seconds its child "Hide" takes over from "Show" and "Normal", and leads to the movie.
  bool automovie = false;
  int moviestarttime = 0;
  std::vector<Handle<Object>> cancelUI;

  // Shows `nextui` in this panel's place, in the next frame.
  void ChangeUI(Object& nextui) { Start(ChangeNextFrame(nextui)); }
  void ChangeUIForceNoWaiting(Object& nextui);
  void SetNextScene(std::string scene) { nextscene = std::move(scene); }
  // The movie screen has one movie, so the name is not kept.
  void PlayMovie(std::string_view /*movie*/) { nextscene = "Movie"; }
  void AutoMovieEnable() { automovie = true; }
  void AutoMovieDisable() { automovie = false; }

  static void SetMovieReturnScene(std::string scene);
  static void PlaySysSE(std::string sysse);
  static void PlaySysVoice(std::string sysvoice);
  // Makes that script the next to play, returning to the active screen. It loads nothing.
  static void TestScenarioButton(std::string name);

 private:
  void OnCreate() override { alphamotion_ = Owner().Get<AlphaMotion>(); }
  void OnEnable() override { left_ = false; }
  void OnUpdate() override;

  Routine<> ChangeNextFrame(Handle<Object> nextui);
  void StartAttractMovie();
  void Leave();

  Handle<AlphaMotion> alphamotion_;
  int time_ = 0;
  bool left_ = false;
};

}  // namespace orchard
