// Pays a gem fragment for each advert watched. Every third is followed by a long wait.
#pragma once

#include "engine/base/date_time.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

class FragmentManager : public Component {
 public:
  Handle<Button> watchButton;
  Handle<Object> timeFrame;
  Handle<Text> timeFrameText;
  // Entry i pictures i fragments.
  std::vector<Handle<Object>> FragmentObjects;
  std::vector<Handle<Object>> POPUPFragmentObjects;
  // For a fragment, and for the one that completes a gem.
  Handle<Object> popUpObject_SS;
  Handle<Object> popUpObject_L;
  Handle<Text> LeftText;
  Handle<Text> RightText;
  // The selected character and his words, while watching is allowed and during the wait.
  Handle<Object> charaLayerObj;
  Handle<Object> CoolTimeLayerObj;

  static void ShowAds();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void CheckFragment();
  void TimeCheck();
  void PlayVoice() const;
  Routine<> AddFragment();

  DateTime recoveryTime;
  bool isCool = false;
};

}  // namespace orchard
