/*
 * Owns the tree and drives the life cycle of its objects and components. Refresh spreads a change
 * of the active state down a branch, and Wake and Sleep then run the hooks; an open build scope
 * puts waking off until EndBuild. Destroyed parts leave the tree at once but stay in memory until
 * FreeDestroyed, so a hook may destroy its own object. Because hooks can change the tree,
 * components are mostly gathered as handles first and checked again at their turn.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/routine/scheduler.h"

namespace orchard {
namespace {

struct State {
  std::unique_ptr<Object> root;
  // Components that ran during this frame, in the order in which they were enabled.
  std::vector<Component*> running;
  std::vector<Handle<Component>> unstarted;
  int buildDepth = 0;
  std::vector<Handle<Object>> built;
  std::vector<std::unique_ptr<Object>> destroyedObjects;
  std::vector<std::unique_ptr<Component>> destroyedComponents;
  bool anyStopped = false;
};

State state;

// One failing hook must not take the frame down with it.
template <typename... Args>
void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
  try {
    (component.*hook)(args...);
  } catch (const std::exception& error) {
    log::Error("{}: {}", component.Owner().Path(), error.what());
  }
}

// Visits parents before their children. The visitor must not add or remove children, as the lists
// are walked directly; code that runs hooks goes through ComponentsOf instead.
template <typename Visit>
void ForTree(const Object& root, const Visit& visit) {
  visit(const_cast<Object&>(root));
  for (const auto& child : root.ChildList()) ForTree(*child, visit);
}

std::vector<Handle<Component>> ComponentsOf(const Object& root) {
  std::vector<Handle<Component>> all;
  ForTree(root, [&](Object& object) {
    for (const auto& component : object.Components()) all.emplace_back(*component);
  });
  return all;
}

template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*place);
  owners.erase(place);
  return extracted;
}

// Compares from the end: for "a/b", "b" with the object and then "a" with its parent. What lies
// above the first part does not matter.
bool PathEndsWith(const Object* object, std::string_view path) {
  for (; object; object = object->Parent()) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object->name == path;
    if (object->name != path.substr(slash + 1)) return false;
    path = path.substr(0, slash);
  }
  return false;
}

Object* FindActiveBelow(const Object& parent, std::string_view path) {
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActiveSelf()) continue;
    if (PathEndsWith(child.get(), path)) return child.get();
    if (Object* found = FindActiveBelow(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Object& World::Root() {
  if (!state.root) {
    state.root = std::make_unique<Object>("");
    state.root->size = {720, 1280};
    // Set by hand, since Propagate makes an object active only below an active parent, and the
    // root has none.
    state.root->active_ = true;
  }
  return *state.root;
}

Object& World::Adopt(Object& parent, std::unique_ptr<Object> child) {
  Object& adopted = *child;
  adopted.parent_ = &parent;
  parent.children_.push_back(std::move(child));
  Refresh(adopted);
  return adopted;
}

std::unique_ptr<Object> World::Detach(Object& object) {
  auto detached = Extract(object.parent_->children_, object);
  object.parent_ = nullptr;
  return detached;
}

void World::Move(Object& object, Object& parent) {
  // Moving an object below itself or its own descendant would cut a loop off from the tree.
  if (object.dying_ || parent.dying_ || parent.IsWithin(object)) return;
  Adopt(parent, Detach(object));
}

void World::Propagate(Object& object, std::vector<Handle<Component>>& affected) {
  const bool active = object.activeSelf_ && !object.dying_ && object.parent_ && object.parent_->active_;
  // An unchanged object ends the walk, since its descendants depend on its ancestors only through
  // its active_. A child that is hidden itself therefore stays off, with its branch, when its
  // parent wakes.
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) affected.emplace_back(*component);
  for (const auto& child : object.children_) Propagate(*child, affected);
}

void World::Refresh(Object& object) {
  std::vector<Handle<Component>> affected;
  Propagate(object, affected);
  // Only waking waits for the end of the build; an object that became inactive goes on to the loop
  // and has its components stopped now.
  if (object.active_ && state.buildDepth > 0) {
    state.built.emplace_back(object);
    return;
  }
  // Each is checked again at its turn, because an earlier hook may have changed the tree.
  for (const auto& component : affected) {
    if (component) Refresh(*component);
  }
}

void World::Refresh(Component& component) {
  Object& owner = component.Owner();
  if (!owner.active_ || !component.enabled_) Sleep(component);
  if (!owner.active_) return;
  if (state.buildDepth == 0) {
    Wake(component);
  } else if (state.built.empty() || state.built.back().Get() != &owner) {
    state.built.emplace_back(owner);
  }
}

// Each flag is set before its hook runs, so a hook that leads back here does not run twice.
// `awake` is asked again after OnCreate, which may have hidden or destroyed the owner. A disabled
// component on an active object gets OnCreate but not OnEnable.
void World::Wake(Component& component) {
  const auto awake = [&] { return component.Owner().active_ && !component.dying_; };
  if (awake() && !std::exchange(component.created_, true)) Call(component, &Component::OnCreate);
  if (!awake() || !component.enabled_ || std::exchange(component.running_, true)) return;
  // A component that stops and wakes again before FreeDestroyed is still listed and keeps its
  // place.
  if (!std::exchange(component.listed_, true)) state.running.push_back(&component);
  if (!component.started_) state.unstarted.emplace_back(component);
  Call(component, &Component::OnEnable);
}

void World::Wake(Object& object) {
  for (const auto& component : ComponentsOf(object)) {
    if (component) Wake(*component);
  }
}

// Clearing running_ first keeps OnDisable from running twice. The entry in state.running stays,
// because ForEachStarted may be walking that list; anyStopped tells FreeDestroyed to sweep it.
void World::Sleep(Component& component) {
  const bool wasRunning = std::exchange(component.running_, false);
  state.anyStopped |= wasRunning;
  scheduler::StopOwnedBy(component);
  if (wasRunning) Call(component, &Component::OnDisable);
}

void World::BeginBuild() { ++state.buildDepth; }

void World::EndBuild() {
  if (--state.buildDepth > 0) return;
  Handle<Object> woken;
  for (const auto& object : std::exchange(state.built, {})) {
    // An object inside the branch just woken is skipped, as its components were reached with that
    // branch.
    if (!object || (woken && object->IsWithin(*woken))) continue;
    woken = object;
    Wake(*object);
  }
}

void World::Destroy(Object& object) {
  if (object.dying_ || !object.parent_) return;
  // Marking the whole branch first makes Propagate switch it off, and makes a hook's attempt to
  // destroy or move a part of it return at once.
  ForTree(object, [](Object& member) { member.dying_ = true; });
  Refresh(object);
  for (const auto& component : ComponentsOf(object)) {
    if (!component || std::exchange(component->dying_, true)) continue;
    // Refresh has passed over components whose object was already inactive. For those it did stop,
    // running_ is false by now, so OnDisable does not run again.
    Sleep(*component);
    if (component->created_) Call(*component, &Component::OnDestroy);
  }
  // Follows the last OnDestroy, and detaching follows this, so those hooks still find the branch
  // in its place.
  ForTree(object, [](Object& member) {
    Invalidate(member);
    for (const auto& component : member.components_) Invalidate(*component);
  });
  state.destroyedObjects.push_back(Detach(object));
}

void World::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  component.enabled_ = false;
  Sleep(component);
  if (component.created_) Call(component, &Component::OnDestroy);
  Invalidate(component);
  state.destroyedComponents.push_back(Extract(component.Owner().components_, component));
}

std::unique_ptr<Object> World::CopyTree(const Object& original) {
  auto copy = std::make_unique<Object>(original);
  for (const auto& component : original.components_) {
    if (!component->copy_) continue;
    copy->components_.push_back(component->copy_(*component));
    copy->components_.back()->owner_ = copy.get();
  }
  for (const auto& child : original.children_) {
    copy->children_.push_back(CopyTree(*child));
    copy->children_.back()->parent_ = copy.get();
  }
  return copy;
}

Object& World::Copy(const Object& original, Object& parent) {
  // Each copy's anchor exists beforehand, so that a link can lead to a part that is not copied yet.
  std::vector<detail::Anchor*> anchors;
  // Lists just the parts that CopyTree copies. A component that is not copied gets no twin, so
  // copied links to it still lead to the original.
  ForTree(original, [&](Object& object) {
    anchors.push_back(object.anchor_);
    for (const auto& component : object.components_) {
      if (component->copy_) anchors.push_back(component->anchor_);
    }
  });
  // A new anchor starts with one reference, which the copied part takes over; copied links add
  // their own.
  for (auto* anchor : anchors) anchor->twin = detail::NewAnchor();
  auto copy = CopyTree(original);
  // Must come before Adopt, whose hooks may copy handles to the original; with the twins still
  // set, those would lead into the copy.
  for (auto* anchor : anchors) anchor->twin = nullptr;
  return Adopt(parent, std::move(copy));
}

// Repeats because OnStart may wake further components. One that has stopped before its turn is
// dropped, and Wake lists it again, as started_ is still false.
void World::Start() {
  while (!state.unstarted.empty()) {
    for (const auto& component : std::exchange(state.unstarted, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) {
        Call(*component, &Component::OnStart);
      }
    }
  }
}

void World::ForEachStarted(void (Component::*hook)()) {
  Start();
  // The count is taken beforehand, so components that a hook adds to the list wait for the next
  // pass. An index is used because the list may grow and move its storage meanwhile.
  for (size_t i = 0, count = state.running.size(); i < count; ++i) {
    Component& component = *state.running[i];
    if (component.running_ && component.started_) Call(component, hook);
  }
  Start();
}

void World::FixedUpdate() { ForEachStarted(&Component::OnFixedUpdate); }
void World::Update() { ForEachStarted(&Component::OnUpdate); }
void World::LateUpdate() { ForEachStarted(&Component::OnLateUpdate); }

void World::FreeDestroyed() {
  // The list holds raw pointers, so stopped components must leave it before their memory goes. The
  // assignment also clears listed_, so that a later Wake can list them again.
  if (std::exchange(state.anyStopped, false)) {
    std::erase_if(state.running, [](Component* component) { return !(component->listed_ = component->running_); });
  }
  // Taken out first: a destructor may destroy more.
  const auto objects = std::exchange(state.destroyedObjects, {});
  const auto components = std::exchange(state.destroyedComponents, {});
}

void World::Pause(bool paused) {
  for (const auto& component : ComponentsOf(Root())) {
    if (component && component->running_) Call(*component, &Component::OnPause, paused);
  }
}

void World::Clear() {
  // Youngest first, so that screens go before the services that they use.
  while (Root().ChildCount() > 0) Destroy(*Root().children_.back());
  FreeDestroyed();
}

// The calls of objects and components that change the tree or its life cycle, and those that start at its root.

void Component::SetEnabled(bool enabled) {
  if (!dying_ && std::exchange(enabled_, enabled) != enabled) World::Refresh(*this);
}

Object& Object::AddChild(std::string childName, const Placement& placement) {
  auto child = std::make_unique<Object>(std::move(childName));
  child->Place(placement);
  return World::Adopt(*this, std::move(child));
}

void Object::SetParent(Object& parent) { World::Move(*this, parent); }

void Object::DestroyChildren() {
  for (Object* child : Children()) Destroy(child);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::Refresh(*this);
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
  // An inactive object needs nothing here: Propagate picks the component up once the object
  // becomes active.
  if (active_) World::Refresh(*components_.back());
}

void Destroy(const Handle<Object>& object) {
  if (object) World::Destroy(*object);
}

void DestroyComponent(const Handle<Component>& component) {
  if (component) World::Destroy(*component);
}

Object& Instantiate(const Object& original, Object& parent) { return World::Copy(original, parent); }

BuildScope::BuildScope() { World::BeginBuild(); }

BuildScope::~BuildScope() { World::EndBuild(); }

Object& WorldRoot() { return World::Root(); }

Object& TemplateShelf() {
  static Handle<Object> shelf;
  // Clearing the world destroys the shelf too; the handle then reads as absent and the next call
  // makes a new one.
  if (!shelf) {
    shelf = CreatePersistent("Templates");
    shelf->SetActive(false);
  }
  return *shelf;
}

Object& CreatePersistent(std::string name) { return WorldRoot().AddChild(std::move(name)); }

void MakePersistent(Object& object) { object.SetParent(WorldRoot()); }

Object* FindObject(std::string_view nameOrPath) { return FindActiveBelow(WorldRoot(), nameOrPath); }

}  // namespace orchard
