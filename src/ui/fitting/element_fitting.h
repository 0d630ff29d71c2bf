// Components that place, size or slant single elements.
#pragma once

#include "engine/text/text.h"

namespace orchard {

// The nine point anchors, row by row from the top left, and anything else.
enum class AnchorType {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
  Stretch
};

AnchorType CheckAnchorType(const Object& object);

// Keeps the corner or edge of an element with a centred pivot on its anchor, whatever its size.
class CommonRectTransformAdjust : public Component {
 public:
  using Type = AnchorType;

  // Only used as set when the anchors are none of the nine.
  Type type = Type::TopLeft;
  int addX = 0;
  int addY = 0;
  int width = 0;
  int height = 0;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  // Says whether the size has changed.
  bool Measure();
  void Apply();
};

class GetAllChildrenImageSetNativeSize : public Component {
 public:
  using Type = AnchorType;

  // Gives the images below its object their sprites' sizes, except stretched ones and parts of controls.
  void InitFunc();
};

// Slants the graphic on its object.
class ChangeUIToParallelogram : public Component, public MeshModifier {
 public:
  // Moves the bottom edge to the right, instead of the top one.
  bool isLeft = false;
  int angle = 30;

  void ModifyMesh(Mesh& mesh) override;
};

// Keeps its object as tall as its text.
class TextAdjustSizeScript : public Component {
 public:
  Handle<Text> text;

  // Fits the width as well.
  void AdjustSize();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace orchard
