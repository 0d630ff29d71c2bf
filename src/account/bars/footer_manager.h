// The persistent footer: it shows and hides itself at every screen load, and keeps its balloons up to date.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "engine/text/text.h"

namespace orchard {

class FooterManager : public Component {
 public:
  static inline Handle<Object> footerObj;

  Handle<Object> moviereward_ballon;
  Handle<Object> moviereward_ballon_nextTime;
  Handle<Text> moviereward_ballon_nextTimeText;
  Handle<Object> eventTapPOP;
  Handle<Object> storyEffect;
  Handle<ChangeSceneAsync> changeSceneAsync;

  void CheckFooter(std::string_view screen);
  // Starts a new trail, on which the way back leads home.
  void OpenSection(const std::string& screen);
  void PushEvent() { Start(PushEventRoutine()); }
  void OpenEventList() { OpenEvent("Event"); }
  void ChangeEventMain_EventRoute() { OpenEvent("EventMain"); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void UpdateFREE();
  void UpdateStoryEffect();
  Routine<> PushEventRoutine();
  void OpenEvent(const std::string& screen);
};

}  // namespace orchard
