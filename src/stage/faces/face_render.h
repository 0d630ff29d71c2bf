// How a face reaches its body: its camera draws it into a texture of its own, which the body shows.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace orchard {

// Gives the camera on its object a texture to draw into.
class CharacterRenderer : public Component {
 public:
  int RenderTextureWidth = 200;
  int RenderTextureHeight = 200;
  TexturePtr rt;

 protected:
  void OnCreate() override;
};

// Shows a face's texture on the raw image of its object.
class charatest : public Component {
 public:
  void SetRawImage(const Object& face);
};

// Puts `face` on `body`, whether it is drawn apart or as a child of the body's "base".
void AttachFace(Object& body, Object& face);

struct Expression {
  int face = -1;  // -1 leaves the number as it is
  int cheek = -1;

  bool operator==(const Expression&) const = default;
};

// For either kind of face object; an absent one is ignored.
void SetExpression(const Handle<Object>& face, Expression expression);
Expression ExpressionOf(const Handle<Object>& face);
// Brings every part below `object` up to date now, so that a new face is never seen blank.
void RefreshFace(const Handle<Object>& object);

}  // namespace orchard
