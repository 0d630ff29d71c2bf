// Components that govern how a whole subtree is drawn and hit.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace orchard {

class Canvas final : public Component {
 public:
  // When set, the subtree leaves its place in the drawing order: higher orders lie on top, screens have 0, and equal
  // orders follow the tree. Masks above it no longer clip it.
  std::optional<int> sortOrder;
  // When set, the object takes this size and is scaled to fit its parent.
  std::optional<Vec2> referenceResolution;
  // Drawn across the whole window, where everything else is clipped to the frame.
  bool beyondFrame = false;

  Drawing DrawingRole() const override { return Drawing::kCanvas; }

 protected:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;
};

class GroupAlpha final : public Component {
 public:
  float alpha = 1;
  // False lets the pointer pass through the subtree.
  bool blocksPointer = true;
  // False disables the subtree's controls.
  bool interactable = true;

  Drawing DrawingRole() const override { return Drawing::kGroupAlpha; }
};

// Clips drawing and pointing below it to the object's upright bounds.
class Mask final : public Component {
 public:
  Drawing DrawingRole() const override { return Drawing::kMask; }
};

// Draws the rectangle of one object, with its subtree and nothing else, into a texture instead of onto the display. The
// recorder films it, so its calls are written there.
class Camera : public Component {
 public:
  Handle<Object> canvas;
  Color clearColor = kClear;

  // The former target keeps the picture of this moment. Without a target the canvas is drawn in its ordinary place.
  void SetTarget(TexturePtr target);
  const TexturePtr& Target() const { return target_; }

 protected:
  void OnEnable() override;

 private:
  TexturePtr target_;
};

}  // namespace orchard
