// A notice with any number of listeners.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/handle.h"

namespace orchard {

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Connect(Listener listener) {
    if (listener) slots_.push_back({std::nullopt, std::move(listener)});
  }
  // Listens for as long as `owner` exists, active or not.
  void Connect(Referable& owner, Listener listener) {
    slots_.push_back({Handle<Referable>(owner), std::move(listener)});
  }
  void Disconnect(Referable& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner && slot.owner->Get() == &owner; });
  }
  void Clear() { slots_.clear(); }

  void Emit(Args... args) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.Expired(); });
    const std::vector<Slot> listening = slots_;  // a listener may connect or clear
    for (const Slot& slot : listening) {
      if (!slot.Expired()) slot.listener(args...);
    }
  }

 private:
  struct Slot {
    std::optional<Handle<Referable>> owner;
    Listener listener;

    bool Expired() const { return owner && !*owner; }
  };

  std::vector<Slot> slots_;
};

}  // namespace orchard
