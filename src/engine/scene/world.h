// The life cycle of objects and components. Only the engine includes this.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

class World {
 public:
  static Object& Root();
  static Object& Adopt(Object& parent, std::unique_ptr<Object> child);
  static void Move(Object& object, Object& parent);
  // Brings the subtree's active flags and hooks in line with its own flags and its parent.
  static void Refresh(Object& object);
  static void Refresh(Component& component);
  static void Destroy(Object& object);
  static void Destroy(Component& component);
  static Object& Copy(const Object& original, Object& parent);
  static void BeginBuild();
  static void EndBuild();

  // The phases of a frame.
  static void Start();
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  static void FreeDestroyed();

  static void Pause(bool paused);
  static void Clear();

 private:
  static void Propagate(Object& object, std::vector<Handle<Component>>& affected);
  static void Wake(Object& object);
  static void Wake(Component& component);
  static void Sleep(Component& component);
  static void ForEachStarted(void (Component::*hook)());
  static std::unique_ptr<Object> Detach(Object& object);
  static std::unique_ptr<Object> CopyTree(const Object& original);
  static void Invalidate(Referable& target) { target.anchor_->target = nullptr; }
};

}  // namespace orchard
