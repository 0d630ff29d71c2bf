/*
 * Answers which object a press at a world point lands on, or null when nothing catches it. Each
 * query builds a fresh search that walks the whole tree from the world root. Placement, sort order
 * and clipping pass down by value, so a branch cannot disturb its siblings, while the best hit so
 * far is shared by the walk.
 */
#include "engine/toolkit/hit_test.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/toolkit/events.h"

namespace orchard {
namespace {

bool CatchesPointer(const Object& object) {
  const auto* graphic = Running<Graphic>(object);
  return (graphic && graphic->blocksPointer) || Running<ControlListener>(object) || Running<DragListener>(object) ||
         Running<WheelListener>(object);
}

// Walks the tree in drawing order, keeping the last object under the point among those of the highest sort order.
class HitSearch {
 public:
  explicit HitSearch(Vec2 point) : point_(point), outsideFrame_(!WorldRoot().WorldRect().Contains(point)) {}

  Object* Run() {
    Visit(WorldRoot(), {.outsideFrame = outsideFrame_});
    return hit_;
  }

 private:
  struct Inherited {
    Affine toWorld;
    Rect rect;
    int order = 0;
    bool masked = false;
    bool outsideFrame = false;
  };

  // The first running one of each, found in one look at the components: a search walks every object.
  struct Groups {
    const GroupAlpha* group = nullptr;
    const Canvas* canvas = nullptr;
    bool masks = false;
  };

  static Groups GroupsOf(const Object& object) {
    using enum Component::Drawing;
    Groups groups;
    for (const auto& component : object.Components()) {
      if (!component->IsRunning()) continue;
      const Component::Drawing role = component->DrawingRole();
      if (role == kGroupAlpha && !groups.group) groups.group = static_cast<const GroupAlpha*>(component.get());
      if (role == kCanvas && !groups.canvas) groups.canvas = static_cast<const Canvas*>(component.get());
      groups.masks |= role == kMask;
    }
    return groups;
  }

  void Visit(Object& object, Inherited at) {
    const Groups groups = GroupsOf(object);
    // A group that lets the pointer through takes its whole subtree out of the search, even
    // canvases below it.
    if (groups.group && !groups.group->blocksPointer) return;
    at.toWorld = at.toWorld * object.ToParent(at.rect);
    at.rect = object.LocalRect(at.rect);
    if (const Canvas* canvas = groups.canvas) {
      at.order = canvas->sortOrder.value_or(at.order);
      // A canvas with its own sort order escapes the masks above it; one without it inherits both
      // order and masking.
      at.masked &= !canvas->sortOrder;
      at.outsideFrame &= !canvas->beyondFrame;
    }
    const bool inBounds = at.toWorld.Bounds(at.rect).Contains(point_);
    if (inBounds) Consider(object, at);
    // Missing a mask does not end the walk, because a canvas further down may clear the flag and
    // still be hit.
    at.masked |= !inBounds && groups.masks;
    for (const auto& child : object.ChildList()) {
      if (child->IsActive()) Visit(*child, at);
    }
  }

  void Consider(Object& object, const Inherited& at) {
    // Equal orders replace the earlier hit: of four catching objects with orders 0, 5, 5, 0, the
    // third wins.
    if (at.masked || at.outsideFrame || (hit_ && at.order < hitOrder_)) return;
    // The bounds of a turned object are larger than the object, so the point is tested again in
    // its own space.
    if (!CatchesPointer(object) || !at.rect.Contains(at.toWorld.Inverse() * point_)) return;
    hit_ = &object;
    hitOrder_ = at.order;
  }

  Vec2 point_;
  bool outsideFrame_;
  Object* hit_ = nullptr;
  int hitOrder_ = 0;
};

}  // namespace

Object* HitTest(Vec2 point) { return HitSearch(point).Run(); }

}  // namespace orchard
