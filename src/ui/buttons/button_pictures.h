// Components that change a picture as their button is used.
#pragma once

#include "engine/toolkit/events.h"
#include "ui/utilities/native_sprite.h"

namespace orchard {

// Another image shows whether this button has the focus.
class TargetImageSprigeChangeButtonEvent : public Component, public ControlListener {
 public:
  Handle<Image> targetImage;
  SpritePtr sprite_ON;
  SpritePtr sprite_OFF;

  void OnPointerClick(const PointerEvent&) override { OnSelect(); }
  void OnSubmit() override { OnSelect(); }
  void OnPointerDown(const PointerEvent&) override { OnSelect(); }
  void OnSelect() override { ShowAtNativeSize(targetImage, sprite_ON); }
  void OnDeselect() override { ShowAtNativeSize(targetImage, sprite_OFF); }
};

// The screen's shared picture explains the focused button.
class ChangeExplanatoryTextButtonEvent : public Component, public ControlListener {
 public:
  Handle<Image> targetImage;
  SpritePtr sprite;

  void OnSelect() override { ShowAtNativeSize(targetImage, sprite); }
};

// Keeps a button whose sprites differ in size at the size of the one it shows.
class AutoSetNativeSizeButtonEvent : public Component, public ControlListener {
 public:
  void OnPointerClick(const PointerEvent&) override { Resize(); }
  void OnSubmit() override { Resize(); }
  void OnMove(Direction) override { Resize(); }
  void OnPointerDown(const PointerEvent&) override { Resize(); }
  void OnPointerUp(const PointerEvent&) override { Resize(); }
  void OnPointerEnter(const PointerEvent&) override { Resize(); }
  void OnPointerExit(const PointerEvent&) override { Resize(); }
  void OnSelect() override { Resize(); }
  void OnDeselect() override { Resize(); }

 private:
  void Resize() {
    if (auto* image = Owner().Get<Image>()) image->SetNativeSize();
  }
};

}  // namespace orchard
