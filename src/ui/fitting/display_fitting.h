// Components that adapt a screen to the shape and size of the display.
#pragma once

#include "engine/graphics/canvas.h"

namespace orchard {

// Shows one of three layouts, chosen once by the display's aspect ratio.
class ChangeUICheckDisplay : public Component {
 public:
  Handle<Object> UI43;
  Handle<Object> UI32;
  Handle<Object> UI169;

 protected:
  void OnCreate() override;
};

// Keeps the reference resolution of the canvas on its object equal to the display's pixels.
class CanvasResolution : public Component {
 public:
  int width = 0;
  int height = 0;
  Handle<Canvas> canvasscaler;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

// Keeps its object as large as a canvas.
class AutoDisplaySetRectTransformWH : public Component {
 public:
  Handle<Object> Canvas;

 protected:
  void OnCreate() override { OnLateUpdate(); }
  void OnLateUpdate() override { Owner().SetActualSize(Canvas->ActualSize()); }
};

// Scales objects by how much wider than its reference resolution the room of the canvas on its object is.
class AutoScreenMatch : public Component {
 public:
  std::vector<Handle<Object>> targetObjects;

 protected:
  void OnUpdate() override;
};

// Moves its object clear of a display's notch, when one of its operations is called.
class IPhoneXPositionScript : public Component {
 public:
  enum class ChangeType { AddPos, SetPos };

  ChangeType changeType = ChangeType::AddPos;
  int posX = 0;
  int posY = 0;
  Handle<Object> RT;

  void PositionFunc() { Owner().SetWorldPosition(Changed(Owner().WorldPosition())); }
  void LocalPositionFunc() { Owner().SetLocalPosition(Changed(Owner().LocalPosition())); }
  void AnchoredPositionFunc() { RT->position = Changed(RT->position); }

 private:
  Vec2 Changed(Vec2 position) const;
};

// These two only hold the render target meant for a display with a notch.
class IPhoneXCameraTargetTextureScript : public Component {
 public:
  TexturePtr iPhoneX_RT;
};

class IPhoneXRawImageScript : public Component {
 public:
  TexturePtr iPhoneX_RT;
};

}  // namespace orchard
