/*
 * Turns pointer flags, focus and the groups above into one state, and shows it on the target
 * graphic in each late update. The state is worked out afresh when asked, so a change in a group
 * needs no event. Buttons and toggles add what a submit does, and their clicks take the same path.
 */
#include "engine/toolkit/control.h"

#include "engine/graphics/canvas.h"
#include "engine/toolkit/focus.h"

namespace orchard {
namespace {

template <typename Looks, typename Look>
Look LookFor(Control::State state, const Looks& looks, const Look& normal) {
  switch (state) {
    case Control::State::kNormal: return normal;
    case Control::State::kPressed: return looks.pressed;
    case Control::State::kDisabled: return looks.disabled;
    // Hovered and focused share one look.
    default: return looks.highlighted;
  }
}

}  // namespace

bool Control::IsInteractable() const {
  if (!interactable) return false;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    if (const auto* group = object->Get<GroupAlpha>(); group && group->IsEnabled() && !group->interactable)
      return false;
  }
  return true;
}

Control::State Control::CurrentState() const {
  if (!IsInteractable()) return State::kDisabled;
  // A press that slides off the control stops looking pressed, and looks pressed again if it
  // returns.
  if (pressed_ && hovered_) return State::kPressed;
  if (focus::IsVisible() && focus::Current() == &Owner()) return State::kFocused;
  return hovered_ ? State::kHovered : State::kNormal;
}

void Control::Select() { focus::Select(Owner()); }

void Control::OnPointerDown(const PointerEvent&) { pressed_ = hovered_ = true; }
void Control::OnPointerUp(const PointerEvent&) { pressed_ = false; }
void Control::OnPointerEnter(const PointerEvent&) { hovered_ = true; }
void Control::OnPointerExit(const PointerEvent&) { hovered_ = false; }

void Control::OnLateUpdate() {
  if (!targetGraphic || transition == Transition::kNone) return;
  if (transition == Transition::kColorTint) {
    targetGraphic->tint = LookFor(CurrentState(), colors, colors.normal);
  } else if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) {
    image->stateSprite = LookFor(CurrentState(), sprites, SpritePtr());
  }
}

void Control::OnDisable() {
  pressed_ = hovered_ = false;
  // Qualified to skip overrides: a drop-down's would go on to update its caption and rows.
  Control::OnLateUpdate();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick.Emit();
}

void Toggle::SetOn(bool on) {
  if (mark) mark->SetActive(on);
  // The new value is stored before the signal goes out, so listeners that read IsOn see it.
  if (std::exchange(on_, on) != on) onChanged.Emit(on);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetOn(!on_);
}

// Brings the mark in line with the stored value; nothing is emitted, as the value stays the same.
void Toggle::OnEnable() { SetOn(on_); }

}  // namespace orchard
