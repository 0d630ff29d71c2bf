/*
 * Joins faces to bodies and sets or reads their expressions, for two kinds of face object. One
 * carries its ChangeFace itself and becomes a child of the body's "base"; the other holds it
 * deeper, in "Canvas/chara/base/face", and is shown through the texture that its "Camera" draws
 * into. RootOf and CheekOf hide this difference from SetExpression and ExpressionOf.
 */
#include "stage/faces/face_render.h"

#include "engine/graphics/canvas.h"
#include "stage/faces/overlay_parts.h"

namespace orchard {
namespace {

template <typename T>
T* ComponentAt(const Object& object, std::string_view path) {
  const Object* found = object.Find(path);
  return found ? found->Get<T>() : nullptr;
}

ChangeFace* RootOf(const Handle<Object>& face) {
  if (!face) return nullptr;
  return face->Get<ChangeFace>() ? face->Get<ChangeFace>() : ComponentAt<ChangeFace>(*face, "Canvas/chara/base/face");
}

ChangeCheek* CheekOf(const Handle<Object>& face) {
  if (!face) return nullptr;
  ChangeCheek* child = ComponentAt<ChangeCheek>(*face, "cheek");
  return child ? child : ComponentAt<ChangeCheek>(*face, "Canvas/chara/base/cheek");
}

}  // namespace

void CharacterRenderer::OnCreate() {
  const Vec2 size{static_cast<float>(RenderTextureWidth), static_cast<float>(RenderTextureHeight)};
  // SetRawImage copies this pointer, so a body would go on showing the old texture if `rt` were
  // replaced after the face was attached.
  rt = std::make_shared<Texture>(size, Filter::kPoint);
  if (auto* camera = Owner().Get<Camera>()) camera->SetTarget(rt);
}

void charatest::SetRawImage(const Object& face) {
  const auto* renderer = ComponentAt<CharacterRenderer>(face, "Camera");
  auto* image = Owner().Get<RawImage>();
  if (!renderer || !image) return;
  image->texture = renderer->rt;
  image->SetNativeSize();
  image->SetEnabled(true);
}

void AttachFace(Object& body, Object& face) {
  if (face.Get<ChangeFace>()) {
    if (Object* base = body.Find("base")) face.SetParent(*base);
  } else if (auto* window = ComponentAt<charatest>(body, "base/face")) {
    window->SetRawImage(face);
  }
}

void SetExpression(const Handle<Object>& face, Expression expression) {
  // The two numbers are judged separately: {.face = 2} changes the face and leaves the cheek
  // alone. The images follow at their next refresh.
  if (ChangeFace* root = RootOf(face); root && expression.face >= 0) root->face_range = expression.face;
  if (ChangeCheek* cheek = CheekOf(face); cheek && expression.cheek >= 0) cheek->cheek_range = expression.cheek;
}

Expression ExpressionOf(const Handle<Object>& face) {
  const ChangeFace* root = RootOf(face);
  const ChangeCheek* cheek = CheekOf(face);
  // An absent part reads as -1, which SetExpression skips, so the result can be applied to another
  // face as it is.
  return {.face = root ? root->face_range : -1, .cheek = cheek ? cheek->cheek_range : -1};
}

void RefreshFace(const Handle<Object>& object) {
  if (!object) return;
  for (const Object* descendant : object->Descendants()) {
    if (auto* part = descendant->Get<FacePart>()) part->Refresh();
  }
}

}  // namespace orchard
