// The named, nested rectangles that screens are made of. The calls that change the tree or its life cycle, and those
// that start at its root, are written with that life cycle in world.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace orchard {

// Plain fields may be written at any time; the next frame shows them.
class Object final : public Referable, public Placement {
 public:
  explicit Object(std::string objectName) : name(std::move(objectName)) {}
  Object(const Object& original);  // the object alone; `Instantiate` copies a tree
  ~Object();

  std::string name;
  Angles rotation;
  Vec2 scale{1, 1};

  // The tree. Later siblings are drawn over earlier ones; look-ups include hidden objects.
  Object& AddChild(std::string childName, const Placement& placement = at::Fill());
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
  // A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  std::vector<Object*> Descendants() const;  // depth first
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  // A child, or a path of children such as "base/face".
  Object* Find(std::string_view path) const;
  // The first descendant of that name, depth first.
  Object* FindDeep(std::string_view descendantName) const;
  bool IsWithin(const Object& ancestor) const;
  // Keeps the local placement and becomes the last child.
  void SetParent(Object& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void BringToFront();
  void DestroyChildren();
  std::string Path() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Active, with every ancestor.
  bool IsActive() const { return active_; }

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T> && !kNeverCopied<T>) {
      static_cast<Component&>(added).copy_ = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    Attach(std::move(component));
    return added;
  }
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // On this object or the first descendant that has one.
  template <typename T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetBelow<T>();
    return found;
  }
  // On this object or the nearest ancestor that has one.
  template <typename T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Geometry. The world's origin is the middle of the frame.
  Object& Place(const Placement& placement);
  Vec2 ActualSize() const;
  void SetActualSize(Vec2 actual);
  // Around the pivot, in the object's own space.
  Rect LocalRect() const;
  // The pivot's offset from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Angles WorldRotation() const;
  void SetWorldRotation(Angles world);
  Affine ToWorld() const;
  Rect WorldRect() const;
  // The same for walks down the tree, which know the parent's `LocalRect` already.
  Rect LocalRect(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const;

 private:
  friend class World;

  // A component opts out of tree copies with `static constexpr bool kCopyable = false;`.
  template <typename T>
  static constexpr bool kNeverCopied = requires { requires !T::kCopyable; };

  void Attach(std::unique_ptr<Component> component);
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;
};

// Runs the hooks and leaves the tree at once; the memory stays until the end of the frame. Absent targets are ignored.
void Destroy(const Handle<Object>& object);
void DestroyComponent(const Handle<Component>& component);

// A deep copy under `parent`, with the original's name. Handles that lead into the original lead into the copy.
Object& Instantiate(const Object& original, Object& parent);

// While one exists, no "created" or "enabled" hook runs; the last to end runs them in tree order. Screens are built
// inside one; so should be anything that is built later and needs its links before its hooks.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  ~BuildScope();
};

// The ancestor of every screen and every persistent object. Its rectangle is the frame.
Object& WorldRoot();
// A hidden, persistent parent for templates: what lies under it never wakes.
Object& TemplateShelf();
// An object that outlives screen changes.
Object& CreatePersistent(std::string name);
void MakePersistent(Object& object);

// The first active object of that name, or whose path ends in "parent/name".
Object* FindObject(std::string_view nameOrPath);

// The first component of that type on an active object.
template <typename T>
T* FindComponent(const Object& below = WorldRoot()) {
  T* found = below.Get<T>();
  for (const auto& child : below.ChildList()) {
    if (!found && child->IsActiveSelf()) found = FindComponent<T>(*child);
  }
  return found;
}

}  // namespace orchard
