/*
 * Lists the voices of the chosen character and plays the one pressed. The held answer
 * albumVoiceGet is the shared state: the list, the marks on the tabs and the press handlers read
 * it, and hearing a voice updates it in place. OnUpdate rebuilds the list when the tab changes.
 */
#include "story/albums/voices/voice_album.h"

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/my_web_request.h"
#include "core/translation.h"
#include "engine/base/strings.h"
#include "story/albums/character_tab.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using QARVMainSystem::AlbumVoiceData;

constexpr const char* kComingSoon = "メインストーリー配信開始までお待ちください";

const std::vector<AlbumVoiceData>& Voices() {
  return HeldList(QARVMainSystem::albumVoiceGet, &QARVMainSystem::AlbumVoiceGet::voices);
}

// Changes the held answer, so the marks are right without fetching the list again. It needs an
// answer to be held.
void MarkHeard(const std::string& voiceID) {
  for (AlbumVoiceData& voice : QARVMainSystem::albumVoiceGet->voices) voice.listened |= voice.voiceID == voiceID;
}

}  // namespace

void VoiceAlbum::OnStart() {
  // Taken before the list is built, so the first OnUpdate does not build it a second time.
  tab1No = TAB1->tabNo;
  TabIconUpdate();
  InitVoiceList();
}

void VoiceAlbum::OnUpdate() {
  if (std::exchange(tab1No, TAB1->tabNo) != TAB1->tabNo) InitVoiceList();
  // Tabs count from 0, so these are the fourth and the sixth.
  commingSoonText->text = tab1No == 3 || tab1No == 5 ? Translated(kComingSoon) : "";
  commingSoonText->Owner().Parent()->SetActive(!commingSoonText->text.empty());
}

void VoiceAlbum::TabIconUpdate() {
  for (int tab = 0; tab < std::ssize(TAB1->tabList); ++tab) {
    TAB1->tabList[tab].Icon->SetActive(std::ranges::any_of(Voices(), [tab](const AlbumVoiceData& voice) {
      return voice.have && !voice.listened && IsCharacterOfTab(voice.charaID, tab);
    }));
  }
}

void VoiceAlbum::InitVoiceList() {
  list->Clear();
  for (size_t i = 0; i < Voices().size(); ++i) {
    if (!IsCharacterOfTab(Voices()[i].charaID, tab1No)) continue;
    // Keeps the index and not a reference, and looks the voice up again when the entry is built or
    // pressed.
    list->Append(Voices()[i].voiceID, [this, i](Object& entry) {
      voice_frame_template(entry, Voices().at(i),
                           [this, i, &entry] { Start(PlayVoice(Voices().at(i), entry.Find("Button/Icon"))); });
    });
  }
  list->view->SetVerticalPosition(1);
}

// Takes the voice by value, as the routine outlasts the call that starts it. A voice not owned
// shows its condition instead of playing.
Routine<> VoiceAlbum::PlayVoice(AlbumVoiceData voiceData, Handle<Object> newIcon) {
  if (!voiceData.have) {
    kit::PlaySound(kit::Sound::kOk);
    co_await MyDialog::shared->ShowDialogCLOSE(voiceData.conditonText, "", MyDialog::POPSIZE::SS);
    co_return;
  }
  if (!voiceData.listened) {
    // Ends with this block, so input is free again while the voice plays. If the request goes
    // unanswered, the voice stays unheard and silent.
    const InputPause pause;
    const Form form{{"voiceID", voiceData.voiceID}};
    if (!(co_await MyWebRequest::Post("/user/albumvoice/listen", YESNO, form.WithLang())).answered) co_return;
    MarkHeard(voiceData.voiceID);
  }
  SetShown(newIcon, false);
  // Must follow MarkHeard, whose flags it reads.
  TabIconUpdate();
  co_await AudioManager::Instance().PlayVoice(FileStem(voiceData.voiceFile), "", 0);
}

}  // namespace orchard
