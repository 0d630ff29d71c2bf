/*
 * Runs the fragment screen: it compares the end of the wait with the clock in each update and
 * swaps the button for a countdown. A finished advert leaves a grant, which the update takes and
 * turns into a reward through `AddFragment`. That routine moves `recoveryTime`, so the next check
 * starts the new wait.
 */
#include "economy/fragments/fragment_manager.h"

#include "assets/adverts/show_rewarded_video_script.h"
#include "assets/audio/audio_manager.h"
#include "core/answer_queries.h"
#include "core/config.h"
#include "core/qarv_main_system.h"
#include "core/translation.h"
#include "core/written_forms.h"
#include "economy/common/receiving.h"
#include "engine/base/clock.h"
#include "ui/utilities/visibility.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

// Empty both before the first status and when the status holds no count.
std::optional<int> Fragments() { return userStatus ? userStatus->coinFragments : std::nullopt; }

// Japanese keeps the line that the screen has always shown; the other languages write the time as every countdown does.
std::string Countdown(TimeSpan left) {
  if (Config::languageType != Config::kJapanese) return Translated("次の視聴まであと" + TimeLeft(left));
  // Here the hours are padded and the minutes are not: 5 hours and 7 minutes read "05 h 7 m".
  const std::string hours = (left.Hours() < 10 ? "0" : "") + std::to_string(left.Hours());
  return "次の視聴まであと" + hours + " h " + std::to_string(left.Minutes()) + " m ";
}

}  // namespace

void FragmentManager::OnStart() {
  recoveryTime = GetWatchRecoveryTime_FREE();
  CheckFragment();
  // Must precede `PlayVoice`, which chooses between two voices by the `isCool` set here.
  TimeCheck();
  PlayVoice();
}

void FragmentManager::OnUpdate() {
  if (ShowRewardedVideoScript::fragment.TakeGrant()) Start(AddFragment());
  TimeCheck();
}

void FragmentManager::ShowAds() {
  ShowRewardedVideoScript::Instance().ShowRewardedVideo(ShowRewardedVideoScript::fragment, "FREE");
}

void FragmentManager::CheckFragment() {
  // An unknown count becomes -1, the index of no entry, instead of passing for 0 fragments.
  ShowOnly(FragmentObjects, Fragments().value_or(-1));
  ShowOnly(POPUPFragmentObjects, Fragments().value_or(-1));
}

void FragmentManager::TimeCheck() {
  const TimeSpan left = recoveryTime - clock::LocalNow();
  // Zero still counts as waiting, so the button returns once the end has passed.
  isCool = left >= TimeSpan();
  watchButton->Owner().SetActive(!isCool);
  charaLayerObj->SetActive(!isCool);
  timeFrame->SetActive(isCool);
  CoolTimeLayerObj->SetActive(isCool);
  if (isCool) timeFrameText->text = Countdown(left);
}

void FragmentManager::PlayVoice() const {
  if (selectCharaNumber < 1 || selectCharaNumber > std::ssize(cmVoiceArray)) return;
  AudioManager::Instance().PlayVoiceStart(cmVoiceArray[selectCharaNumber - 1][isCool], "", 0);
}

Routine<> FragmentManager::AddFragment() {
  const InputPause pause;
  if (!co_await ReceiveReward("free_reward_item001")) co_return;
  // `ReceiveReward` has refreshed the status by now, so the rows show the new count before a
  // pop-up opens.
  CheckFragment();
  UpdateWatchRecoveryTime_FREE();
  recoveryTime = GetWatchRecoveryTime_FREE();
  // Meant for a completed gem: 12 gems now read 11 before and 12 after. For a lesser fragment the
  // texts are set too, but their pop-up stays closed.
  LeftText->text = std::to_string(Gems() - 1);
  RightText->text = std::to_string(Gems());
  (Fragments() == 0 ? popUpObject_L : popUpObject_SS)->SetActive(true);
}

}  // namespace orchard
