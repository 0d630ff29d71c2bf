/*
 * Turns meshes in their own units into items of a draw list, in pixels and premultiplied colour.
 * `PaintFor` works out program, textures and colour from a material; `AddItem` takes that paint,
 * appends the visible triangles and notes which pixels the item hides; `DropCovered` uses those
 * notes to remove what lies beneath a full cover. Items are kept in drawing order, later ones on
 * top. `holding` is shared with the caller, who sets `allowed` before recording and reads
 * `undecoded` afterwards.
 */
#include "engine/graphics/list_builder.h"

#include <algorithm>

#include "engine/graphics/texture_storage.h"

namespace orchard::render {
namespace {

// Plain filtering copes with up to two texels a pixel, and is faster and sharper than mipmaps.
constexpr float kMostTexelsPerPixel = 2.05f;

template <typename T>
T Property(const std::map<std::string, T, std::less<>>& properties, std::string_view name, T absent = {}) {
  // A property that the material does not set gives `absent`, by default zero for a number and
  // null for a texture.
  const auto found = properties.find(name);
  return found == properties.end() ? absent : found->second;
}

std::array<uint8_t, 4> Premultiplied(Color color) {
  // Adds a half to round to the nearest: 0.5 gives 127.5 and so 128. NaN fails the comparison and
  // becomes 0.
  const auto byte = [](float value) { return static_cast<uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0); };
  const float alpha = Clamp01(color.a);
  return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

bool IsMinified(std::span<const DrawVertex> vertices, const Texture::Storage& texture) {
  if (texture.kind == Texture::Storage::Kind::kGlyphs || texture.filter == Filter::kPoint) return false;
  const auto dense = [&](const DrawVertex& from, const DrawVertex& to) {
    // Compares texels with pixels along one edge: 400 texels over 100 pixels exceed 205, while 200
    // do not. Two neighbouring edges are tried, as a picture may be squeezed one way only. Needs
    // at least three vertices.
    return ((to.uv - from.uv) * texture.area.ToRect().max).Length() >
           kMostTexelsPerPixel * (to.position - from.position).Length();
  };
  return dense(vertices[0], vertices[1]) || dense(vertices[1], vertices[2]);
}

bool IsUprightQuad(std::span<const DrawVertex> quad) {
  // Relies on the order of `AddQuad`, where vertices 3 and 5 repeat 2 and 0. A rotated quad fails,
  // as its box would hold pixels that it does not hide.
  return quad.size() == 6 && quad[0].position.x == quad[1].position.x && quad[1].position.y == quad[2].position.y &&
         quad[2].position.x == quad[4].position.x && quad[4].position.y == quad[0].position.y;
}

void AddVisibleTriangles(std::vector<DrawVertex>& vertices, const Mesh& mesh, const Affine& toPixels, Color color) {
  size_t end = vertices.size();
  // Makes room for all whole triangles at once, so `triangle` stays valid while it is filled; the
  // rest is cut off at the end.
  vertices.resize(end + mesh.size() - mesh.size() % 3);
  // A mesh's vertices mostly share their colour, whose bytes are worked out once for a run of them.
  Color lastColor = mesh.empty() ? kClear : mesh.front().color;
  std::array<uint8_t, 4> lastBytes = Premultiplied(lastColor * color);
  for (size_t first = 0; first + 3 <= mesh.size(); first += 3) {
    const std::span triangle(&vertices[end], 3);
    for (size_t i = 0; i < 3; ++i) {
      const Vertex& vertex = mesh[first + i];
      if (vertex.color != lastColor) {
        lastColor = vertex.color;
        lastBytes = Premultiplied(lastColor * color);
      }
      triangle[i] = {toPixels * vertex.position, vertex.uv, lastBytes};
    }
    const bool clear = std::ranges::all_of(triangle, [](const DrawVertex& vertex) { return vertex.color[3] == 0; });
    // When `end` stays, the next triangle overwrites this one. One visible corner is enough to
    // keep it, as in a rim that fades out.
    if (!clear && triangle[0].position != triangle[1].position) end += 3;
  }
  vertices.resize(end);
}

// Whether all of the item's pictures are decoded, waiting for them unless the frame may be held back.
bool Decoded(const DrawItem& item) {
  bool decoded = true;
  for (const TexturePtr& texture : item.textures) {
    if (!texture || TakeDecoded(texture->GetStorage())) continue;
    if (!holding.allowed) {
      AwaitDecoded(texture->GetStorage());
      // Once waited for, the picture counts as decoded.
      continue;
    }
    ++holding.undecoded;
    decoded = false;
  }
  return decoded;
}

}  // namespace

Holding holding;

Paint PaintFor(const Material* material, TexturePtr texture) {
  // The program is chosen before `texture` is moved from, as braces evaluate in order.
  Paint paint{.state = {.program = texture ? Program::kPicture : Program::kSolid}, .textures = {std::move(texture)}};
  if (!material) return paint;
  paint.color = Property(material->colors, "_Color");
  if (material->shader == Shader::kPlain) return paint;

  paint.state.program = Program::kRule;
  paint.state.range = Clamp01(Property(material->numbers, "_AlphaRange"));
  paint.state.cutout = material->shader == Shader::kRuleCutout;
  paint.textures[kMaskSlot] = Property(material->textures, "_MaskTex");
  if (paint.state.cutout) {
    // For a cutout this name wins over `_MaskTex`, which remains the fallback.
    if (auto mask = Property(material->textures, "_MaskTexture")) paint.textures[kMaskSlot] = std::move(mask);
    paint.textures[kBlendSlot] = Property(material->textures, "_BlendTex");
  } else {
    // Replaces the texture passed in, even when there is no previous picture; then the plain
    // `_Color` is drawn.
    paint.textures[kMainSlot] = Property(material->textures, "_PrevTex");
    if (paint.textures[kMainSlot]) paint.color = kWhite;
  }
  // At this end of the range nothing shows. The clear colour makes `AddVisibleTriangles` drop
  // every triangle, so that `AddItem` adds no item.
  if (paint.state.range == (paint.state.cutout ? 0 : 1)) paint.color = kClear;
  return paint;
}

void AddItem(DrawList& list, const Mesh& mesh, const Affine& toPixels, Paint paint, const Box& clip) {
  DrawItem item{.state = paint.state, .textures = std::move(paint.textures)};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!item.textures[slot]) continue;
    const Texture::Storage& texture = item.textures[slot]->GetStorage();
    // Leaves before any vertices are added, so there is nothing to take back.
    if (texture.area.Empty() && slot == kMainSlot) return;
    // Ids and versions stay in the list after `UpdatePicture` has let go of the textures
    // themselves.
    item.state.textureIds[slot] = texture.id;
    item.textureVersions[slot] = texture.version;
  }
  item.firstVertex = static_cast<int>(list.vertices.size());
  AddVisibleTriangles(list.vertices, mesh, toPixels, paint.color);
  item.vertexCount = static_cast<int>(list.vertices.size()) - item.firstVertex;
  const auto vertices = list.VerticesOf(item);
  const Rect bounds = BoundsOf(vertices);
  item.bounds = Box::Around(bounds).Intersection(clip);
  // Takes back the vertices just added, as no item will refer to them.
  if (item.bounds.Empty()) return list.vertices.resize(item.firstVertex);

  // Asked only now, so that a picture outside the clip neither holds the frame back nor is waited
  // for.
  const bool decoded = Decoded(item);
  const Texture::Storage* picture = item.textures[kMainSlot] ? &item.textures[kMainSlot]->GetStorage() : nullptr;
  item.state.clip = clip;
  item.state.minified = picture && IsMinified(vertices, *picture);
  // An undecoded picture counts as blended, so it is never taken to hide what lies behind it.
  item.state.blended = item.state.program == Program::kRule || !decoded || (picture && !picture->opaque) ||
                       std::ranges::any_of(vertices, [](const DrawVertex& vertex) { return vertex.color[3] < 255; });
  if (!item.state.blended && IsUprightQuad(vertices)) {
    // A pixel whose centre lies on the very edge may go either way.
    const Vec2 doubt{0.01f, 0.01f};
    // Edges at 10.5 and 20.5 become 10.51 and 20.49, which round to 11 and 20, leaving out both
    // doubtful pixels.
    item.solid = Box::Nearest({bounds.min + doubt, bounds.max - doubt}).Intersection(clip);
  }
  list.items.push_back(std::move(item));
}

void DropCovered(DrawList& list, const Box& frame) {
  // Searches from the top down, as the topmost cover hides the most.
  const auto cover = std::find_if(list.items.rbegin(), list.items.rend(),
                                  [&](const DrawItem& item) { return item.solid.Covers(frame); });
  if (cover == list.items.rend()) return;
  // `base` points one past the cover, so this is the cover itself, which stays with all that is
  // above it.
  const auto end = cover.base() - 1;
  const auto hidden = [&](const DrawItem& item) { return frame.Covers(item.bounds); };
  // Items that reach outside the frame stay. The vertices of those removed stay too, so
  // `firstVertex` of the others still holds.
  list.items.erase(std::remove_if(list.items.begin(), end, hidden), end);
}

}  // namespace orchard::render
