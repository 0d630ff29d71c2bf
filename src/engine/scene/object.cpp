#include "engine/scene/object.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace orchard {
namespace {

void CollectDescendants(const Object& object, std::vector<Object*>& all) {
  for (const auto& child : object.ChildList()) {
    all.push_back(child.get());
    CollectDescendants(*child, all);
  }
}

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

void Component::SetEnabled(bool enabled) {
  if (!dying_ && std::exchange(enabled_, enabled) != enabled) World::Refresh(*this);
}

void Component::StopRoutines() { scheduler::StopOwnedBy(*this); }

Object::Object(const Object& original)
    : Referable(original),
      Placement(original),
      name(original.name),
      rotation(original.rotation),
      scale(original.scale),
      activeSelf_(original.activeSelf_) {}

Object::~Object() = default;

Object& Object::AddChild(std::string childName, const Placement& placement) {
  auto child = std::make_unique<Object>(std::move(childName));
  child->Place(placement);
  return World::Adopt(*this, std::move(child));
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

std::vector<Object*> Object::Descendants() const {
  std::vector<Object*> all;
  CollectDescendants(*this, all);
  return all;
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* Object::FindDeep(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Object* found = child->FindDeep(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object& parent) { World::Move(*this, parent); }

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Object::DestroyChildren() {
  for (Object* child : Children()) Destroy(child);
}

std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::Refresh(*this);
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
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
