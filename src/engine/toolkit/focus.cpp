#include "engine/toolkit/focus.h"

namespace orchard::focus {
namespace {

Handle<Object> focused;
bool visible = false;
bool byPointer = false;

}  // namespace

Object* Current() { return focused && focused->IsActive() ? focused.Get() : nullptr; }

void Select(const Handle<Object>& object) {
  byPointer = false;
  if (object == focused) return;
  // `object` may belong to a listener that changes it, so it is copied.
  const Handle<Object> next = object;  // NOLINT(performance-unnecessary-copy-initialization)
  if (const auto former = std::exchange(focused, next)) Send(*former, &ControlListener::OnDeselect);
  if (next && next == focused) Send(*next, &ControlListener::OnSelect);
}

bool IsVisible() { return visible; }
void SetVisible(bool shown) { visible = shown; }

bool CameByPointer() { return byPointer; }
void SetCameByPointer() { byPointer = true; }

}  // namespace orchard::focus
