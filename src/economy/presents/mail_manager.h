// The present box: what waits, what was received, and the badge outside it.
#pragma once

#include "core/records/economy.h"
#include "engine/text/text.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {

// One row of the box.
class MailItemScript : public Component {
 public:
  Handle<Text> titleText;
  Handle<Text> DescriptionText;
  Handle<Image> itemIcon;
  Handle<Button> recieveButton;
};

class MailManager : public Component {
 public:
  // A present's `status`, and the tab that lists it.
  static constexpr int kReceived = 0;
  static constexpr int kWaiting = 1;

  // Asks for the badge to be checked again in the next frame.
  static inline bool isChackSurprisedMark = false;

  Handle<Object> mailCanvas;
  Handle<ScrollView> mailScrollRect;
  std::function<MailItemScript&(Object& content, bool received)> addRow;
  // Makes the tab of that status look chosen.
  std::function<void(int status)> markTab;
  Handle<Object> surprisedmark;
  Handle<Object> popupSurprisedmark;
  Handle<Button> receiveAll;
  Handle<Text> historyText;
  Handle<Text> noUnreceivedText;

  void ShowMail() { Start(ShowMailRoutine(kWaiting)); }
  void ChangeStatus(int status) { SetMail(status); }
  void ReceiveAll() { Start(ReceiveAllRoutine()); }

 private:
  void OnCreate() override;
  void OnStart() override { ChackSurprisedMark(); }
  void OnUpdate() override;

  void ChackSurprisedMark();
  void SetMail(int status);
  // Receiving all is offered while the waiting tab has a row, also once the last one was received.
  void OfferReceiveAll();
  void AddPresent(const QARVMainSystem::PresentList& present);
  Routine<> ShowMailRoutine(int status);
  Routine<> ReceiveRoutine(Handle<Object> row, std::string presentID);
  Routine<> ReceiveAllRoutine();
};

}  // namespace orchard
