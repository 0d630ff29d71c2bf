/*
 * Plays a rewarded advert for one of three askers and passes the reward back through that asker's
 * flags. ShowRewardedVideo marks who asked, Hear turns the mark into a grant when the network
 * reports a reward, and the screen collects it with TakeGrant.
 */
#include "assets/adverts/show_rewarded_video_script.h"

#include <array>

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/persistent_service.h"
#include "core/system_text_manager.h"
#include "platform/services.h"

namespace orchard {
namespace {

constexpr std::array kAskers{&ShowRewardedVideoScript::fragment, &ShowRewardedVideoScript::loginBonus,
                             &ShowRewardedVideoScript::miniGame};

// A reward notice leaves input as it is; the other notices that get this far turn it on again.
void Hear(platform::AdvertNotice notice) {
  if (notice == platform::AdvertNotice::kOpened) return;
  AudioManager::Instance().UnPauseAllAudio();
  if (notice != platform::AdvertNotice::kRewarded) return SetInputEnabled(true);
  // The exchange clears the mark, so a second notice grants nothing more, and |= keeps a grant not
  // yet collected.
  for (RewardFlags* flags : kAskers) flags->granted |= std::exchange(flags->showRewordedVideoStart, false);
}

}  // namespace

ShowRewardedVideoScript& ShowRewardedVideoScript::Instance() {
  static Handle<ShowRewardedVideoScript> instance;
  return PersistentService(instance, "ShowRewardedVideoScript");
}

void ShowRewardedVideoScript::OnCreate() { platform::GetAdvertNetwork().rewardedNotice.Connect(*this, Hear); }

void ShowRewardedVideoScript::ShowRewardedVideo(RewardFlags& asker, const std::optional<std::string>& PlacementName) {
  // A flag left by an advert that was broken off must not be paid by this one.
  for (RewardFlags* flags : kAskers) flags->showRewordedVideoStart = flags == &asker;
  const bool available = platform::GetAdvertNetwork().RewardedAvailable();
  // With no advert, input stays on so that the dialog can be answered.
  SetInputEnabled(!available);
  if (!available) {
    Start(MyDialog::shared->ShowDialogOK(TextOf(Etc().inPreparationPleaseTryAgainAfterAWhile)));
    return;
  }
  AudioManager::Instance().PauseAllAudio();
  platform::GetAdvertNetwork().ShowRewarded(PlacementName);
}

}  // namespace orchard
