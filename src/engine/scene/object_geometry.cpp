/*
 * Works out rectangles and transforms from the placement fields at each call and stores no result,
 * so a changed field counts at once. Sizes and transforms build on those of the ancestors, up to
 * the root. The setters solve the same sums backwards for size, position or rotation and leave
 * anchors and pivot alone.
 */
#include "engine/scene/object.h"

namespace orchard {

Object& Object::Place(const Placement& placement) {
  static_cast<Placement&>(*this) = placement;
  return *this;
}

Rect Object::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Vec2 Object::AnchorPoint(const Rect& parentRect) const {
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Object::LocalRect(const Rect& parentRect) const {
  // Anchors at 0 and 1 in a parent 720 wide, with a size of -40, give a width of 680; a pivot of
  // 0.5 lets it run from -340 to 340.
  const Vec2 actual = parentRect.Size() * (anchorMax - anchorMin) + size;
  return {-actual * pivot, actual - actual * pivot};
}

// Equal anchors cancel the parent's size, which saves the climb through the ancestors.
Rect Object::LocalRect() const { return LocalRect(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Vec2 Object::ActualSize() const {
  return anchorMin == anchorMax || !parent_ ? size : parent_->ActualSize() * (anchorMax - anchorMin) + size;
}

void Object::SetActualSize(Vec2 actual) { size = actual - ParentRect().Size() * (anchorMax - anchorMin); }

Vec2 Object::LocalPosition() const { return AnchorPoint(ParentRect()) + position; }

void Object::SetLocalPosition(Vec2 local) { position = local - AnchorPoint(ParentRect()); }

Vec2 Object::WorldPosition() const { return ToWorld().origin; }

void Object::SetWorldPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->ToWorld().Inverse() * world : world); }

Angles Object::WorldRotation() const { return parent_ ? parent_->WorldRotation() + rotation : rotation; }

void Object::SetWorldRotation(Angles world) { rotation = parent_ ? world - parent_->WorldRotation() : world; }

Affine Object::ToParent(const Rect& parentRect) const {
  return Affine::From(AnchorPoint(parentRect) + position, rotation, scale);
}

Affine Object::ToWorld() const { return (parent_ ? parent_->ToWorld() : Affine{}) * ToParent(ParentRect()); }

Rect Object::WorldRect() const { return ToWorld().Bounds(LocalRect()); }

}  // namespace orchard
