/*
 * Lists, searches and reorders the tree of objects without running a hook or changing who owns
 * whom. Searches go down through children_, depth first, while ancestry and paths climb through
 * parent_. The raw pointers handed out stay owned by the tree.
 */
#include "engine/scene/object.h"

#include <algorithm>

namespace orchard {
namespace {

void CollectDescendants(const Object& object, std::vector<Object*>& all) {
  for (const auto& child : object.ChildList()) {
    all.push_back(child.get());
    CollectDescendants(*child, all);
  }
}

}  // namespace

Object::Object(const Object& original)
    : Referable(original),
      Placement(original),
      name(original.name),
      rotation(original.rotation),
      scale(original.scale),
      activeSelf_(original.activeSelf_) {}

Object::~Object() = default;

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
    // Siblings may share a name, so a dead end in one does not end the search: if only the second
    // of two children "a" has a child "b", "a/b" still finds it.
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

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Moving index 0 to 2 in A B C D rotates the first three into B C A D, so the others keep their
  // order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Object::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// The root is left out: a child "a" of the root with a child "b" gives "a/b" for the latter.
std::string Object::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name; }

}  // namespace orchard
