/*
 * Queues the loads and unloads that are asked for and carries them out in ApplyChanges, so that
 * asking destroys and builds nothing at once. Each queued change is shared with the ScreenLoad
 * returned for it, which reads its progress and lifts its hold. The world's tree owns the screens;
 * `roots` and `active` are only handles, so a screen destroyed elsewhere drops out of the
 * look-ups.
 */
#include "engine/scene/screens.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"

namespace orchard {

struct ScreenLoad::State {
  enum class Kind { kAtOnce, kAsync, kUnload };

  Kind kind = Kind::kAtOnce;
  std::string name;
  LoadMode mode = LoadMode::kReplace;
  bool held = false;
  Handle<Object> leaving;
  float progress = 0;
};

float ScreenLoad::Progress() const { return state_ ? state_->progress : 1; }

void ScreenLoad::AllowActivation() {
  if (state_) state_->held = false;
}

namespace screens {

Signal<const std::string&, LoadMode> loaded;
Signal<const std::string&, const std::string&> activeChanged;

namespace {

using Change = ScreenLoad::State;

std::vector<Entry> entries;
std::vector<Handle<Object>> roots;
Handle<Object> active;
std::vector<std::shared_ptr<Change>> pending;

const Entry* FindEntry(std::string_view name) {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? nullptr : &*entry;
}

ScreenLoad Enqueue(Change change) {
  if (change.kind != Change::Kind::kUnload && !Exists(change.name)) {
    log::Error("There is no screen named \"{}\"", change.name);
    return {};
  }
  pending.push_back(std::make_shared<Change>(std::move(change)));
  return ScreenLoad(pending.back());
}

void Remove(const Handle<Object>& root) {
  Destroy(root);
  // The handle of a destroyed root reads as absent, so this also sweeps out roots that were
  // destroyed elsewhere.
  std::erase_if(roots, [](const auto& each) { return !each; });
}

void Build(const Entry& entry, bool activate) {
  // Holds the hooks back until the function ends, when the screen is complete and `active` is
  // already set.
  const BuildScope building;
  Object& root = WorldRoot().AddChild(entry.name);
  roots.emplace_back(root);
  if (activate) active = root;
  // A failed build keeps what was made before the exception, and the screen still counts as
  // loaded.
  try {
    entry.build(root);
  } catch (const std::exception& error) {
    log::Error("The screen \"{}\" could not be built: {}", entry.name, error.what());
  }
}

void Activate(const Change& change) {
  // A copy, because the hooks and listeners run below may register screens, which can move or
  // erase the entry.
  const Entry entry = *FindEntry(change.name);
  const std::string previous = ActiveName();
  // With nothing loaded, an additive load counts as a replacement, so it sets the frame and
  // becomes active.
  const bool replacing = change.mode == LoadMode::kReplace || roots.empty();
  if (replacing) {
    for (Object* root : AllLoaded()) Remove(root);
    WorldRoot().size = entry.frame;
  }
  Build(entry, replacing);
  if (replacing) activeChanged.Emit(previous, entry.name);
  loaded.Emit(entry.name, change.mode);
}

void Deactivate(const Handle<Object>& root) {
  if (!root || AllLoaded().size() < 2) return;
  const std::string previous = ActiveName();
  Remove(root);
  if (active) return;
  active = roots.front();
  activeChanged.Emit(previous, ActiveName());
}

}  // namespace

void Register(Entry entry) {
  std::erase_if(entries, [&](const Entry& each) { return each.name == entry.name; });
  entries.push_back(std::move(entry));
}

bool Exists(std::string_view name) { return FindEntry(name) != nullptr; }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

void Load(std::string_view name, LoadMode mode) { Enqueue({Change::Kind::kAtOnce, std::string(name), mode}); }

ScreenLoad LoadAsync(std::string_view name, LoadMode mode) {
  return Enqueue({Change::Kind::kAsync, std::string(name), mode});
}

ScreenLoad LoadHeld(std::string_view name, LoadMode mode) {
  return Enqueue({Change::Kind::kAsync, std::string(name), mode, true});
}

ScreenLoad Unload(std::string_view name) { return Enqueue({.kind = Change::Kind::kUnload, .leaving = Loaded(name)}); }

Object* Active() { return active.Get(); }

std::string ActiveName() { return active ? active->name : ""; }

Object* Loaded(std::string_view name) {
  const auto root = std::ranges::find_if(roots, [&](const auto& each) { return each && each->name == name; });
  return root == roots.end() ? nullptr : root->Get();
}

std::vector<Object*> AllLoaded() {
  std::vector<Object*> all;
  for (const auto& root : roots) {
    if (root) all.push_back(root.Get());
  }
  return all;
}

Object* Of(const Object& object) {
  const auto root = std::ranges::find_if(roots, [&](const auto& each) { return each && object.IsWithin(*each); });
  return root == roots.end() ? nullptr : root->Get();
}

bool SetActive(std::string_view name) {
  Object* root = Loaded(name);
  if (!root) return false;
  const std::string previous = ActiveName();
  if (std::exchange(active, root).Get() != root) activeChanged.Emit(previous, root->name);
  return true;
}

bool Changing() { return !pending.empty(); }

void ApplyChanges() {
  // A count of one means that only the queue still knows the load. Nobody could lift its hold, and
  // it would block the asynchronous loads behind it for good.
  std::erase_if(pending, [](const auto& change) { return change->held && change.use_count() == 1; });
  bool queueBlocked = false;
  // Walks a copy, because hooks may queue more changes; those wait for the next call.
  for (const auto& change : std::vector(pending)) {
    if (change->kind == Change::Kind::kAsync) {
      // The exchange yields the former progress: 0 on the first pass, so even a load that is not
      // held waits for another call, and 0.9 after that. A blocked load holds up the asynchronous
      // ones behind it, while the other kinds go ahead.
      queueBlocked |= std::exchange(change->progress, kReadyProgress) < kReadyProgress || change->held;
      if (queueBlocked) continue;
    }
    std::erase(pending, change);
    if (change->kind == Change::Kind::kUnload) {
      Deactivate(change->leaving);
    } else {
      Activate(*change);
    }
    change->progress = 1;
  }
}

void Reset() {
  for (Object* root : AllLoaded()) Remove(root);
  pending.clear();
  entries.clear();
  loaded.Clear();
  activeChanged.Clear();
}

}  // namespace screens
}  // namespace orchard
