// The paged row of pictures that most event screens have.
#pragma once

#include "common/look/thumnail_script.h"
#include "engine/scene/signal.h"
#include "ui/paging/my_scroll.h"

namespace orchard {

class PictureCarousel : public Component {
 public:
  Handle<MyScroll> pages;
  std::function<ThumnailScript&(Object& content)> buildCell;
  // The page in view: after `Show`, and whenever the player turns it.
  Signal<int> onPage;

  void Clear() { pages->Content->DestroyChildren(); }
  // `picture` is a name in the banner bundles.
  ThumnailScript& Add(const std::string& picture);
  // Ends a rebuild.
  void Show(int page);

  // The item that belongs to the page in view; null when there is none.
  template <typename Item>
  const Item* InView(const std::vector<Item>& items) const {
    const auto page = static_cast<size_t>(pages->GetNum());
    return page < items.size() ? &items[page] : nullptr;
  }

 private:
  void OnUpdate() override;

  int prevMyScrollNum = 0;
};

}  // namespace orchard
