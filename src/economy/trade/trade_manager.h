// Trades hearts for side stories: a resident's in the screen "Trade", everybody's techniques in "Tech".
#pragma once

#include "core/records/economy.h"
#include "economy/common/gacha_item_script.h"
#include "ui/paging/tab_manager.h"

namespace orchard {

class TradeManager : public Component {
 public:
  enum class Type { Trade, PsychologicalTechniques };

  Type type = Type::Trade;
  Handle<TabManager> tabManager;
  Handle<MyScroll> thumnailMyScroll;
  Handle<Button> tradeButton;
  Handle<Button> checkButton;
  Handle<Text> needPointText;
  Handle<Text> currentText;
  Handle<Object> commingSoonText;
  Handle<Object> popUPTitleText;
  Handle<Object> POPUPObject;
  Handle<GachaItemScript> gachaItemScript;

  void TradeItem() { Start(TradeRoutine(thumnailMyScroll->GetNum())); }
  void GoScenarioAlbum();
  // The side story of the latest trade.
  void ReadTradedStory() { Start(ReadRoutine()); }

 private:
  using Item = QARVMainSystem::ShopItemData;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void InitTradeItemList();
  // Null while the list is empty.
  const Item* ShownItem() const;
  void SetScoreText();
  void ButtonUpdate();
  Routine<> TradeRoutine(int no);
  Routine<> ReadAgain();
  void ShowResult(const Item& item);
  Routine<> ReadRoutine();
  void SetAlbumTabs() const;

  // Copies, since every answer replaces the shop's list.
  std::vector<Item> itemDataList;
  int tabNo = 0;
  std::string tradedStoryID_;
};

}  // namespace orchard
