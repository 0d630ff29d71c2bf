// The root of a face, which holds the expression that its parts follow, and the base of those parts.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/image.h"

namespace orchard {

class ChangeFace : public Component {
 public:
  enum class Type {
    Render,     // drawn into a texture of its own; the root lies four levels below the face's object
    BaseChild,  // drawn as a part of the body; the root is the face's object
  };

  // The name that the face's object has now: its template's while it is created, the stage's afterwards.
  std::optional<std::string> FaceName() const;

  Type type = Type::Render;
  int face_range = 0;  // -1 becomes 0 at the end of the frame
  int expressionCount = 0;
  int charaNo = 0;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

// One image of a face. It keeps itself up to date; nothing tells it of a change.
class FacePart : public Component {
 public:
  FacePart() = default;
  // A copy has seen no expression yet.
  FacePart(const FacePart& original) : Component(original) {}

  virtual void Refresh() = 0;

 protected:
  void OnStart() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

  // At its native size.
  void Show(SpritePtr sprite);
  // The face root, two levels up.
  ChangeFace* Root() const;
  // The root's expression, when it is new to this part and the face has it.
  std::optional<int> TakeNewExpression();

 private:
  int prev_facerange = -1;
};

// Null when the tree is not that deep.
Object* Ancestor(const Object& object, int levels);

}  // namespace orchard
