// The gacha's two lists, which fill themselves each time they are shown. An owned side story is read from its row.
#pragma once

#include "core/records/economy.h"
#include "economy/common/gacha_item_script.h"
#include "engine/toolkit/scroll_view.h"

namespace orchard {

class PrizeList : public Component {
 public:
  Handle<ScrollView> gachaScrollRect;
  std::function<GachaItemScript&(Object& content, bool owned, bool isStory)> addRow;

 protected:
  struct Prize {
    std::string picture;
    std::string title;
    std::string description;
    bool owned = true;
    std::vector<QARVMainSystem::GachaPresentItem> items;
  };

  virtual std::vector<Prize> Prizes() const = 0;

 private:
  void OnEnable() override;
  void AddPrize(const Prize& prize);
};

// Every prize of one gacha.
class GachaItemListManager : public PrizeList {
  std::vector<Prize> Prizes() const override;
};

// What the last draw won.
class GachaDrawItemListManager : public PrizeList {
  std::vector<Prize> Prizes() const override;
};

}  // namespace orchard
