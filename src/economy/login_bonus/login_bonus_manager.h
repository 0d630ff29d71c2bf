// Shows the day's bonus, which is credited already, and those to come; an advert earns one more each day.
#pragma once

#include "core/records/economy.h"
#include "engine/text/text.h"
#include "engine/toolkit/control.h"

namespace orchard {

// Days count from 1; after the first days the loop repeats. An empty record when the day has no bonus.
QARVMainSystem::LoginBonus BonusOfDay(const QARVMainSystem::LoginBonusGet& calendar, int day);

class LoginBonusManager : public Component {
 public:
  Handle<Object> watchPOPObj;
  Handle<Object> watchedPOPObj;
  Handle<Image> todayLoginBonusImage;
  Handle<Text> loginBonusText;
  Handle<Text> loginBonusNumText;
  // Tomorrow first.
  std::vector<Handle<Image>> sinceTomorrowLoginBonusImage;
  std::vector<Handle<Text>> sinceTomorrowLoginBonusNumText;
  Handle<Image> rewardItemImage;
  Handle<Text> rewardText;
  Handle<Text> rewardNumText;
  Handle<Button> getMore;
  // Stands in for `getMore` once the day's extra is taken.
  Handle<Object> extraTaken;

  static void ShowAds();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void SetLoginBonusPOP();
  Routine<> AddBonusItem();
};

}  // namespace orchard
