/*
 * Builds the mesh of a graphic and lets the enabled modifiers on the same object reshape it, in
 * component order. It also gathers the pictures shown in a tree of objects.
 */
#include "engine/graphics/graphic.h"

namespace orchard {

void AddQuad(Mesh& mesh, const Rect& where, const Rect& uv, Color color) {
  const Vertex bottomLeft{where.min, uv.min, color};
  const Vertex topLeft{{where.min.x, where.max.y}, {uv.min.x, uv.max.y}, color};
  const Vertex topRight{where.max, uv.max, color};
  const Vertex bottomRight{{where.max.x, where.min.y}, {uv.max.x, uv.min.y}, color};
  mesh.insert(mesh.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
}

Mesh Graphic::CurrentMesh() {
  Mesh mesh;
  BuildModifiedMesh(Owner().LocalRect(), mesh);
  return mesh;
}

void Graphic::BuildModifiedMesh(const Rect& rect, Mesh& mesh) {
  BuildMesh(rect, mesh);
  for (const auto& component : Owner().Components()) {
    // A graphic that is itself a modifier is not applied to its own mesh.
    if (component.get() == this || !component->IsEnabled()) continue;
    if (auto* modifier = dynamic_cast<MeshModifier*>(component.get())) modifier->ModifyMesh(mesh);
  }
}

void Graphic::BuildMesh(const Rect& rect, Mesh& mesh) {
  // An empty rectangle adds no vertices, so modifiers may be handed an empty mesh.
  if (!rect.Empty()) AddQuad(mesh, rect, {{0, 0}, {1, 1}}, color);
}

std::vector<TexturePtr> PicturesIn(const Object& root) {
  std::vector<TexturePtr> pictures;
  // Tested again at each level, so a hidden object leaves out its whole subtree. The parents of
  // the first root are not looked at.
  if (!root.IsActiveSelf()) return pictures;
  for (const auto& component : root.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (TexturePtr texture = graphic && graphic->IsEnabled() ? graphic->MainTexture() : nullptr) {
      pictures.push_back(std::move(texture));
    }
  }
  for (const auto& child : root.ChildList()) {
    std::vector<TexturePtr> below = PicturesIn(*child);
    // A picture shown twice is listed twice.
    pictures.insert(pictures.end(), below.begin(), below.end());
  }
  return pictures;
}

}  // namespace orchard
