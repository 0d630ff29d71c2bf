// A scrolling list whose entries are bare rectangles until they come near the view, so that its length costs little.
#pragma once

#include <functional>

#include "ui/kit/containers.h"

namespace orchard {

class LazyList : public Component {
 public:
  // Builds an entry's children. It runs each time the entry comes near.
  using Dress = std::function<void(Object& entry)>;

  Handle<ScrollView> view;
  float entryHeight = 0;

  Object& Append(std::string name, Dress dress);
  void Clear();
  bool IsEmpty() const { return entries_.empty(); }

 private:
  struct Entry {
    Handle<Object> object;
    Dress dress;
  };

  void OnLateUpdate() override;

  std::vector<Entry> entries_;
};

LazyList& BuildLazyList(Object& parent, std::string name, const Placement& place, float entryHeight,
                        const kit::ListOptions& options = {});

}  // namespace orchard
