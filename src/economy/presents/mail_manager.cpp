/*
 * Lists the presents of the last `presentGet` answer in two tabs and receives them one by one or
 * all together. Opening the box and receiving both wait for the server first, then bring the rows,
 * the button and the badges in line with the new answer. The badges go by the statuses in that
 * answer, while the receive-all button goes by the rows on show, so a change has to update both.
 */
#include "economy/presents/mail_manager.h"

#include "common/look/item_art.h"
#include "core/answer_queries.h"
#include "core/system_text_manager.h"
#include "core/written_forms.h"
#include "economy/common/receiving.h"
#include "engine/base/date_time.h"

namespace orchard {
namespace {

using QARVMainSystem::PresentList;

// A copy, since every answer replaces the list.
std::vector<PresentList> Presents() {
  return QARVMainSystem::presentGet.value_or(QARVMainSystem::PresentGet()).presents;
}

// A time that cannot be parsed gives an empty text.
std::string LocalTime(std::string_view utc) {
  const auto time = DateTime::Parse(utc);
  return time ? ShownDateTime(time->ToLocal()) : "";
}

// The presents are asked for only when the status refresh succeeded; if either fails, the result
// is false.
Routine<bool> RefreshStatusAndPresents() { co_return co_await RefreshStatus() && co_await RefreshPresents(); }

}  // namespace

void MailManager::OnCreate() {
  historyText->text = TextOf(Etc().displayHistoryFor14Days);
  noUnreceivedText->text = TextOf(Etc().thereAreNoUnreceivedItems);
}

void MailManager::OnUpdate() {
  if (isChackSurprisedMark) ChackSurprisedMark();
}

void MailManager::ChackSurprisedMark() {
  // The flag is static and is lowered before the check, so raising it once leads to one check and
  // not one in every frame.
  isChackSurprisedMark = false;
  const std::vector<PresentList> presents = Presents();
  const bool waiting = QARVMainSystem::FindBy(presents, &PresentList::status, kWaiting) != nullptr;
  surprisedmark->SetActive(waiting);
  popupSurprisedmark->SetActive(waiting);
  noUnreceivedText->Owner().SetActive(!waiting);
}

void MailManager::SetMail(int status) {
  Object& mailContent = *mailScrollRect->content;
  mailContent.DestroyChildren();
  const std::vector<PresentList> presents = Presents();
  // Walks backwards, so the last present of the answer becomes the first row.
  for (auto present = presents.rbegin(); present != presents.rend(); ++present) {
    if (present->status == status) AddPresent(*present);
  }
  const bool waitingTab = status == kWaiting;
  receiveAll->Owner().SetActive(waitingTab);
  historyText->Owner().SetActive(!waitingTab);
  // Counts the rows just added, so it must come after the loop.
  noUnreceivedText->Owner().SetActive(waitingTab && mailContent.ChildCount() == 0);
  OfferReceiveAll();
  mailScrollRect->SetVerticalPosition(1);
}

void MailManager::OfferReceiveAll() { receiveAll->interactable = mailScrollRect->content->ChildCount() > 0; }

void MailManager::AddPresent(const PresentList& present) {
  const bool received = present.status == kReceived;
  MailItemScript& row = addRow(*mailScrollRect->content, received);
  row.titleText->text = LocalTime(received ? present.receivedDate : present.presentDate);
  row.DescriptionText->text = present.presentDescription;
  row.itemIcon->sprite = ItemSprite(present.presentImagePath);
  if (received) return;
  // The ID is copied into the handler because the list that holds `present` is gone once SetMail
  // returns.
  row.recieveButton->onClick.Connect([this, &row, id = present.presentID] { Start(ReceiveRoutine(row.Owner(), id)); });
}

Routine<> MailManager::ShowMailRoutine(int status) {
  const InputPause pause;
  if (!(co_await MyWebRequest::Post("user/present/get", YESNO)).answered) co_return;
  mailCanvas->SetActive(true);
  markTab(status);
  ChackSurprisedMark();
  // Must follow the badge check, which also switches noUnreceivedText: SetMail has the last word
  // and hides that text on the received tab.
  SetMail(status);
}

Routine<> MailManager::ReceiveRoutine(Handle<Object> row, std::string presentID) {
  const InputPause pause;
  if (!co_await UsePresent(presentID, YESNO) || !co_await RefreshStatusAndPresents()) co_return;
  // The row goes before OfferReceiveAll counts what is left; after the last one the count is 0 and
  // the button is disabled.
  Destroy(row);
  OfferReceiveAll();
  ChackSurprisedMark();
}

Routine<> MailManager::ReceiveAllRoutine() {
  const InputPause pause;
  bool sent = false;
  // The loop holds its own copy of the list, so an answer that arrives during a wait does not
  // disturb it.
  for (const PresentList& present : Presents()) {
    if (present.status == kReceived) continue;
    if (!co_await UsePresent(present.presentID)) co_return;
    sent = true;
  }
  // With nothing waiting, no request was sent and the refresh is skipped.
  if (sent && !co_await RefreshStatusAndPresents()) co_return;
  mailScrollRect->content->DestroyChildren();
  OfferReceiveAll();
  ChackSurprisedMark();
}

}  // namespace orchard
