// Changes to one part of an object's position or rotation. Its scale, local rotation and anchored position are plain
// fields, which need no such help.
#pragma once

#include "engine/scene/object.h"

namespace orchard::TransformExtension {

inline void SetLocalPositionX(Object& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y}); }
inline void SetLocalPositionY(Object& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y}); }
inline void AddLocalPosition(Object& object, Vec2 step) { object.position += step; }
inline void AddEulerAngles(Object& object, Angles step) { object.SetWorldRotation(object.WorldRotation() + step); }

}  // namespace orchard::TransformExtension
