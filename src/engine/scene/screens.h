// Screens by name: loading, unloading and the active one. Changes take effect between this frame and the next.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace orchard {

enum class LoadMode { kReplace, kAdditive };

// A load under way; routines can await it. A held load that nobody refers to any more is dropped.
class ScreenLoad {
 public:
  struct State;

  ScreenLoad() = default;
  explicit ScreenLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // 0.9 while it is ready but held, 1 once the screen is there.
  float Progress() const;
  bool Done() const { return Progress() >= 1; }
  void AllowActivation();
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<State> state_;
};

namespace screens {

constexpr Vec2 kPortrait{720, 1280};
constexpr Vec2 kLandscape{1280, 720};
constexpr float kReadyProgress = 0.9f;

struct Entry {
  std::string name;
  std::function<void(Object& screen)> build;
  Vec2 frame = kPortrait;
};

void Register(Entry entry);
bool Exists(std::string_view name);
std::vector<std::string> Names();

// An unknown name is logged as an error and loads nothing; its load reads as done.
void Load(std::string_view name, LoadMode mode = LoadMode::kReplace);
// Asynchronous loads activate in the order in which they were asked for.
ScreenLoad LoadAsync(std::string_view name, LoadMode mode = LoadMode::kReplace);
ScreenLoad LoadHeld(std::string_view name, LoadMode mode = LoadMode::kReplace);
// Does nothing to the only screen or to one that is not loaded.
ScreenLoad Unload(std::string_view name);

// A screen is its root object, which bears its name.
Object* Active();
std::string ActiveName();
Object* Loaded(std::string_view name);
std::vector<Object*> AllLoaded();
// The screen that holds `object`; none for a persistent one.
Object* Of(const Object& object);
bool SetActive(std::string_view name);
// A load or unload is waiting for its turn.
bool Changing();

// After the new screen's "created" and "enabled" hooks, before its "started" hooks.
extern Signal<const std::string& /*name*/, LoadMode> loaded;
extern Signal<const std::string& /*previous*/, const std::string& /*current*/> activeChanged;

// For the frame loop.
void ApplyChanges();
void Reset();

}  // namespace screens
}  // namespace orchard
