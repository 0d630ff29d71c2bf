// Weak references to objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace orchard {

class Referable;

namespace detail {

// What a target and its handles share. It lives until the last of them goes.
struct Anchor {
  Referable* target = nullptr;
  // Set while a tree is being copied, so that copied links lead into the copy.
  Anchor* twin = nullptr;
  int references = 1;
};

Anchor* NewAnchor();
void Release(Anchor* anchor);
[[noreturn]] void ThrowAbsentTarget();

}  // namespace detail

// Something that handles can point to.
class Referable {
 public:
  Referable& operator=(const Referable&) = delete;
  bool IsDestroyed() const { return anchor_->target == nullptr; }

 protected:
  Referable();
  Referable(const Referable& original);
  ~Referable();

 private:
  template <typename T>
  friend class Handle;
  friend class World;

  detail::Anchor* anchor_;
};

// Reads as absent once its target is destroyed. Using an absent target throws, which ends the hook or routine that did
// it and is logged.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* target) : anchor_(Retain(target ? static_cast<const Referable*>(target)->anchor_ : nullptr)) {}
  template <std::derived_from<T> U>
  Handle(U& target) : Handle(&target) {}
  template <typename U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}
  Handle(const Handle& other)
      : anchor_(Retain(other.anchor_ && other.anchor_->twin ? other.anchor_->twin : other.anchor_)) {}
  Handle(Handle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~Handle() { detail::Release(anchor_); }

  T* Get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
  T& operator*() const {
    if (!*this) detail::ThrowAbsentTarget();
    return *Get();
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Target() != nullptr; }
  bool operator==(const Handle& other) const { return Target() == other.Target(); }

 private:
  static detail::Anchor* Retain(detail::Anchor* anchor) {
    if (anchor) ++anchor->references;
    return anchor;
  }
  const Referable* Target() const { return anchor_ ? anchor_->target : nullptr; }

  detail::Anchor* anchor_ = nullptr;
};

}  // namespace orchard
