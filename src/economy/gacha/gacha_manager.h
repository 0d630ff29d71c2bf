// The box gachas: each holds a fixed set of prizes, drawn one by one or all at once.
#pragma once

#include "core/records/economy.h"
#include "engine/text/text.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class GachaManager : public Component {
 public:
  Handle<Button> oneDrawButton;
  Handle<Text> oneDrawButtonText;
  Handle<Button> allDrawButton;
  Handle<Text> allDrawButtonText;
  Handle<Button> prizeListButton;
  Handle<Text> scoreLeftText;
  Handle<Text> scoreRightText;
  Handle<MyScroll> gachaThumnailMyScroll;
  Handle<Object> ItemListPOPUP;
  Handle<Object> DrawItemListPOPUP;
  Handle<TabManager> tabManager;
  Handle<Object> commingSoonText;
  // The first tab stands for everybody.
  bool isZeroAll = true;

  // Character 0 lists every gacha.
  void SetGachaList(int charaNo);
  void GachaOneDraw() { Start(DrawRoutine(false)); }
  void GachaAllDraw() { Start(DrawRoutine(true)); }
  void ShowItemList() { Start(ItemListRoutine()); }
  void GachaInfo();

 private:
  using Gacha = QARVMainSystem::GachaData;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // An empty record while the list is empty.
  Gacha Shown() const;
  void SetScoreText();
  void SetDrawButton();
  void RefreshList();
  Routine<> DrawRoutine(bool all);
  Routine<> ReceivePrizes();
  // The page without a fresh box: the drawn gacha holds the prizes that its draw told of.
  void CountDrawn(const QARVMainSystem::GachaPlay& draw);
  // True when a draw whose answer went astray did happen and its answer has come after all.
  Routine<bool> RecoverDraw(Gacha before, std::string key);
  Routine<> ItemListRoutine();

  // Copies, since every answer replaces the server's list.
  std::vector<Gacha> gachaDataList;
  int charaNo_ = 0;
  int prevMyScrollNum = 0;
};

}  // namespace orchard
