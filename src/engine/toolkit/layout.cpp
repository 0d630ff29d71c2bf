#include "engine/toolkit/layout.h"

#include <algorithm>

namespace orchard {
namespace {

struct Entry {
  Layout* layout;
  int depth = 0;
};

// Kept so that a frame need not search the world for them.
std::vector<Entry> running;

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* above = object.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

void Collect(const Object& object, std::vector<Entry>& found) {
  for (const auto& component : object.Components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsEnabled()) found.push_back({layout});
  }
  for (const auto& child : object.ChildList()) {
    if (child->IsActiveSelf()) Collect(*child, found);
  }
}

void Run(const std::vector<Entry>& parentsFirst) {
  for (int axis : {0, 1}) {
    for (size_t i = parentsFirst.size(); i-- > 0;) parentsFirst[i].layout->Measure(axis);
    for (const Entry& entry : parentsFirst) entry.layout->Arrange(axis);
  }
}

}  // namespace

void Layout::OnEnable() { running.push_back({this}); }
void Layout::OnDisable() { running.erase(std::ranges::find(running, this, &Entry::layout)); }

void LayOut(Object& root) {
  if (&root != &WorldRoot()) {
    // Searched for, because the layouts of a tree that is being built do not run yet.
    std::vector<Entry> found;
    Collect(root, found);
    return Run(found);
  }
  for (Entry& entry : running) entry.depth = Depth(entry.layout->Owner());
  if (!std::ranges::is_sorted(running, {}, &Entry::depth)) std::ranges::sort(running, {}, &Entry::depth);
  Run(running);
}

}  // namespace orchard
