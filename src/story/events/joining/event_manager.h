// The list of running events, and joining one.
#pragma once

#include "engine/text/text.h"
#include "story/events/joined_event.h"
#include "story/events/picture_carousel.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

// It chooses the first tab, so it must be created before `tabManager`.
class EventManager : public Component {
 public:
  Handle<Button> joinButton;
  Handle<Button> joiningButton;
  Handle<Text> descriptionText;
  Handle<Text> needCoinText;
  Handle<Text> progressText;
  Handle<Text> limitText;
  Handle<Object> commingSoonText;
  Handle<PictureCarousel> carousel;
  Handle<TabManager> tabManager;
  // Tab 0 is the common entry rather than the first character, and every tab lists every event.
  bool isZeroAll = false;

  void SetEventList(int charaNo);
  void JoinEvent();
  void GoEventMain();

 private:
  void OnCreate() override;
  void OnStart() override;

  bool IsListed(const QARVMainSystem::QARVEvent& event, int charaNo) const;
  void SetScoreText();
  void ButtonUpdate();
  Routine<> JoinRoutine(QARVMainSystem::QARVEvent event);

  std::vector<QARVMainSystem::QARVEvent> eventList;
};

}  // namespace orchard
