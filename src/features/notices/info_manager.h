// The notices of a screen: their list, the reader, the unread marks and those that open by themselves.
#pragma once

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/scroll_view.h"
#include "features/notices/notice.h"
#include "features/notices/notice_markup.h"

namespace orchard {

class CommonPlayAudio;

class InfoManager : public Component {
 public:
  // Forced notices open once in a run of the application.
  static inline bool forceViewChecked = false;

  Handle<CommonPlayAudio> commonPlayAudio;
  Handle<Object> infoSurprisedmark;

  Handle<Object> newsCanvas;
  Handle<ScrollView> newsScrollRect;
  Handle<Object> upDateSurprisedmark;
  Handle<Object> bugSurprisedmark;

  Handle<Object> newsViewCanvas;
  Handle<ScrollView> newsViewScrollRect;
  Handle<Text> popUpTitleText;
  Handle<Toggle> dontDisplay;

  // This screen shows the forced notices, and tells of an event that has run out.
  bool isForceViewChecking = false;

  void ShowInfo();
  void ChangeCategoryUpdate() { SetInfomation(kUpdateCategory); }
  void ChangeCategoryBug() { SetInfomation(kBugCategory); }
  void ForceNewsViewClose();

 private:
  void OnStart() override;

  void CheckSurprisedmark();
  void SetInfomation(std::string category);
  void OpenFromList(const Notice& notice);
  void ShowInReader(const Notice& notice, bool forced);
  void AddImage(const NoticeImage& image);
  Routine<> ShowForceInfo();
  Routine<> ShowEventEnd();

  // A forced notice is on screen.
  bool isShow = false;
  bool isforceViewing = false;
  // Closing the reader leads back to the list.
  bool isNewsCanvasOn = false;
  int nowInfoID = -1;
  std::string prevCategory = kUpdateCategory;
};

}  // namespace orchard
