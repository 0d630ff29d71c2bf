/*
 * Keeps a long list cheap by building an entry's children when it comes near the viewport and
 * destroying them when it moves away. Append adds a bare object of fixed height, which holds the
 * entry's place in the layout, and stores the function that dresses it. The late update then
 * compares positions with the viewport and touches just the entries whose state has to change.
 */
#include "story/albums/lazy_list.h"

namespace orchard {
namespace {

// Far enough for the pad to find the next control, and for the fastest fling of one frame.
constexpr float kReach = 400;

}  // namespace

Object& LazyList::Append(std::string name, Dress dress) {
  Object& object = view->content->AddChild(std::move(name), at::Top(0, entryHeight));
  entries_.push_back({object, std::move(dress)});
  return object;
}

void LazyList::Clear() {
  view->content->DestroyChildren();
  entries_.clear();
}

void LazyList::OnLateUpdate() {
  Object& content = *view->content;
  LayOut(content);
  const Rect contentRect = content.LocalRect();
  const Rect viewport = content.Parent()->LocalRect();
  const float shift = content.LocalPosition().y;
  for (const Entry& entry : entries_) {
    Object& object = *entry.object;
    // The entry's place within the content plus the scroll shift gives its place in the space of
    // the viewport.
    const float y = (object.ToParent(contentRect) * Vec2{}).y + shift;
    // The entry's own height is added so that a tall one is not stripped while part of it is still
    // near: 420 gives a reach of 820.
    const float reach = kReach + entryHeight;
    const bool near = object.IsActiveSelf() && y > viewport.min.y - reach && y < viewport.max.y + reach;
    // Having children is the mark of a dressed entry. A dress function that adds none would
    // therefore run again each frame while its entry is near.
    if (near == (object.ChildCount() > 0)) continue;
    const BuildScope building;
    near ? entry.dress(object) : object.DestroyChildren();
  }
}

LazyList& BuildLazyList(Object& parent, std::string name, const Placement& place, float entryHeight,
                        const kit::ListOptions& options) {
  ScrollView& view = kit::List(parent, std::move(name), place, options);
  auto& list = view.Owner().Add<LazyList>();
  list.view = view;
  list.entryHeight = entryHeight;
  return list;
}

}  // namespace orchard
