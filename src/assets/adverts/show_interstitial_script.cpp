/*
 * Shows one interstitial advert for each raised isShowInterstitial. PrepareInterstitial loads the
 * advert and raises the flag; OnUpdate then waits, frame by frame, for a story screen without a
 * pop-up, and starts the dialog that leads to the advert. The sound follows the network's notices
 * and not the request, so it pauses when the advert really opens.
 */
#include "assets/adverts/show_interstitial_script.h"

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/persistent_service.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/navigation.h"
#include "platform/services.h"

namespace orchard {

using platform::AdvertNotice;
using platform::GetAdvertNetwork;

ShowInterstitialScript& ShowInterstitialScript::Instance() {
  static Handle<ShowInterstitialScript> instance;
  return PersistentService(instance, "ShowInterstitialScript");
}

void ShowInterstitialScript::LoadInterstitial() { GetAdvertNetwork().LoadInterstitial(); }

bool ShowInterstitialScript::IsReady() const { return GetAdvertNetwork().InterstitialReady(); }

void ShowInterstitialScript::OnCreate() {
  GetAdvertNetwork().interstitialNotice.Connect(*this, [](AdvertNotice notice) {
    if (notice == AdvertNotice::kOpened) AudioManager::Instance().PauseAllAudio();
    if (notice == AdvertNotice::kClosed) AudioManager::Instance().UnPauseAllAudio();
  });
}

void ShowInterstitialScript::OnUpdate() {
  if (!isShowInterstitial || !IsReady()) return;
  const std::string screen = screens::ActiveName();
  if (screen != "Story" && screen != "StorySelectEnd") return;
  // A pop-up that the story screen opened, such as the affection it brought, is told and closed first.
  if (navigation::CurrentTrap()) return;
  // Lowered before the routine starts, or the next frame would start a second dialog.
  isShowInterstitial = false;
  Start(ShowInterstitialDialog());
}

Routine<> ShowInterstitialScript::ShowInterstitialDialog() {
  // The advert is asked for once the dialog's routine has ended.
  co_await MyDialog::shared->ShowInterstitial();
  GetAdvertNetwork().ShowInterstitial();
}

}  // namespace orchard
