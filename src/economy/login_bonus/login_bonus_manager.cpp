/*
 * Fills the login bonus screen from the calendar in `loginBonusGet` and adds one more item after a
 * rewarded advert. The calendar is drawn once, in OnCreate, which also picks between the advert
 * button and its taken mark. ShowAds and AddBonusItem are joined only through the shared
 * `loginBonus` grant: the first hands it to the video, and OnUpdate polls it and starts the
 * second.
 */
#include "economy/login_bonus/login_bonus_manager.h"

#include "assets/adverts/show_rewarded_video_script.h"
#include "common/look/item_art.h"
#include "core/answers.h"
#include "core/preference_keys.h"
#include "economy/common/receiving.h"

namespace orchard {

using namespace QARVMainSystem;

// With 7 first days and a loop of 3, day 9 gives index 8, and (8 - 7) % 3 = 1 picks the second
// loop entry. Days below 1 return before the unsigned conversion, and an empty loop before the
// division by its size.
LoginBonus BonusOfDay(const LoginBonusGet& calendar, int day) {
  if (day < 1) return {};
  const size_t index = day - 1;
  if (index < calendar.loginBonus.size()) return calendar.loginBonus[index];
  if (calendar.loginLoop.empty()) return {};
  return calendar.loginLoop[(index - calendar.loginBonus.size()) % calendar.loginLoop.size()];
}

void LoginBonusManager::OnCreate() {
  SetLoginBonusPOP();
  const bool taken = prefs::GetInt(keys::kLoginbonusAdReward) != 0;
  getMore->Owner().SetActive(!taken);
  extraTaken->SetActive(taken);
}

void LoginBonusManager::OnUpdate() {
  if (ShowRewardedVideoScript::loginBonus.TakeGrant()) Start(AddBonusItem());
}

void LoginBonusManager::SetLoginBonusPOP() {
  const LoginBonusGet calendar = loginBonusGet.value_or(LoginBonusGet());
  int day = calendar.currentDay.value_or(0);
  const LoginBonus today = BonusOfDay(calendar, day);
  todayLoginBonusImage->sprite = ItemSprite(today.presentImagePath);
  loginBonusText->text = today.presentDescription;
  loginBonusNumText->text = CountText(today.itemCount);
  for (size_t slot = 0; slot < sinceTomorrowLoginBonusImage.size(); ++slot) {
    // The day is raised before use, so slot 0 shows tomorrow. The number list must be at least as
    // long as the image list, which sets the count.
    const LoginBonus coming = BonusOfDay(calendar, ++day);
    sinceTomorrowLoginBonusImage[slot]->sprite = ItemSprite(coming.presentImagePath);
    sinceTomorrowLoginBonusNumText[slot]->text = CountText(coming.itemCount);
  }
}

void LoginBonusManager::ShowAds() {
  ShowRewardedVideoScript::Instance().ShowRewardedVideo(ShowRewardedVideoScript::loginBonus, "LoginBonus");
}

Routine<> LoginBonusManager::AddBonusItem() {
  const InputPause pause;
  if (!co_await ReceiveReward("login_reward_item001")) co_return;
  rewardItemImage->sprite = ItemSprite(presentAdd->presentImagePath);
  rewardText->text = presentAdd->presentDescription;
  rewardNumText->text = presentAdd->items.empty() ? "" : CountText(presentAdd->items.front().amount);
  watchPOPObj->SetActive(false);
  watchedPOPObj->SetActive(true);
  // Written only after the reward was received, so a failed request leaves the flag as it was.
  prefs::SetInt(keys::kLoginbonusAdReward, 1);
  prefs::Save();
}

}  // namespace orchard
