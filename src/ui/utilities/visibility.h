// Showing and hiding objects that a screen may have left out.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace orchard {

inline void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetShown(const std::vector<Handle<Object>>& objects, bool shown) {
  for (const auto& object : objects) SetShown(object, shown);
}

// Shows the object at `index` and hides the others.
inline void ShowOnly(const std::vector<Handle<Object>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) SetShown(objects[i], i == index);
}

}  // namespace orchard
