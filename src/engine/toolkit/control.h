// The base of everything that can be pressed and focused.
#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/scene/signal.h"
#include "engine/toolkit/events.h"

namespace orchard {

class Control : public Component, public ControlListener {
 public:
  enum class State { kNormal, kHovered, kFocused, kPressed, kDisabled };
  enum class Transition { kNone, kColorTint, kSpriteSwap };
  enum class Navigation { kAutomatic, kHorizontal, kVertical, kExplicit, kNone };

  struct Colors {
    Color normal;
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.8f, 0.8f, 0.8f, 1};
    Color disabled{0.8f, 0.8f, 0.8f, 0.5f};
  };
  struct Sprites {
    SpritePtr highlighted;
    SpritePtr pressed;
    SpritePtr disabled;
  };

  bool interactable = true;
  Transition transition = Transition::kColorTint;
  Handle<Graphic> targetGraphic;
  Colors colors;
  Sprites sprites;
  // With none, neither keys nor a press focus it.
  Navigation navigation = Navigation::kAutomatic;
  // For explicit navigation, indexed by `Direction`.
  std::array<Handle<Control>, 4> neighbours;

  // Also heeds the groups above it.
  bool IsInteractable() const;
  State CurrentState() const;
  void Select();

  // Selects the neighbour that way; written with the navigation that finds it.
  void OnMove(Direction direction) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

class Button : public Control {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;
};

class Toggle : public Control {
 public:
  Signal<bool> onChanged;
  // Shown while it is on.
  Handle<Object> mark;

  bool IsOn() const { return on_; }
  void SetOn(bool on);  // tells `onChanged` when it differs

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

 protected:
  void OnEnable() override;

 private:
  bool on_ = false;
};

}  // namespace orchard
