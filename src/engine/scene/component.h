// A behaviour attached to an object, with its life-cycle hooks and its routines.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/routine/routine.h"
#include "engine/scene/handle.h"

namespace orchard {

class Object;

class Component : public Referable {
 public:
  Component() = default;
  Component(const Component& original) : Referable(original), enabled_(original.enabled_), copy_(original.copy_) {}
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on an active object, and told so.
  bool IsRunning() const { return running_; }

  // Takes the routine's first step now. It ends early when this component is disabled or its object hidden or
  // destroyed; on a hidden object it does not start.
  template <typename T>
  Task Start(Routine<T> routine) {
    return detail::Launch(*this, std::move(routine));
  }
  // A routine that calls this runs on to its next wait.
  void StopRoutines();

  // What drawing makes of it. The recorder asks this of every component in every frame, where finding out by casts
  // would be most of its walk.
  enum class Drawing : uint8_t { kNone, kGraphic, kGroupAlpha, kMask, kCanvas };
  virtual Drawing DrawingRole() const { return Drawing::kNone; }

 protected:
  // At the object's first activation, when its whole tree is built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Before the first update, when every component of the screen is created.
  virtual void OnStart() {}
  // Fifty times a second of game time, before the updates.
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  // After the frame's updates and routines.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application left (true) or came back to (false) the foreground.
  virtual void OnPause(bool /*paused*/) {}

 private:
  friend class Object;
  friend class World;

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool dying_ = false;
  std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
};

}  // namespace orchard
