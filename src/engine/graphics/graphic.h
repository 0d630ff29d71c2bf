// The base of everything that is drawn, and the hook that reshapes its mesh.
#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/object.h"

namespace orchard {

struct Vertex {
  Vec2 position;  // in the object's own space
  Vec2 uv;
  Color color;
};

// A triangle list: six vertices a quad, in the order BL, TL, TR, TR, BR, BL.
using Mesh = std::vector<Vertex>;

void AddQuad(Mesh& mesh, const Rect& where, const Rect& uv, Color color);

// A component that also derives from this changes the mesh of the graphic on its object, while it is enabled.
class MeshModifier {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  ~MeshModifier() = default;
};

// By itself a solid rectangle.
class Graphic : public Component {
 public:
  Color color;
  // Multiplied in; controls show their state with it.
  Color tint;
  MaterialPtr material;
  // Stops pointer events from reaching what lies behind it.
  bool blocksPointer = false;

  // The mesh after the object's modifiers.
  Mesh CurrentMesh();
  void BuildModifiedMesh(const Rect& rect, Mesh& mesh);

  virtual void BuildMesh(const Rect& rect, Mesh& mesh);
  // Adds what modifiers must not see, just before drawing.
  virtual void FinishMesh(Mesh& /*mesh*/) {}
  virtual TexturePtr MainTexture() const { return nullptr; }
  Drawing DrawingRole() const final { return Drawing::kGraphic; }
};

// The pictures that the graphics in and below `root` show, leaving out hidden objects, for waiting until they are
// decoded.
std::vector<TexturePtr> PicturesIn(const Object& root);

}  // namespace orchard
