/*
 * Builds the body and face of one character from the performer's look. Each part comes from the
 * preloaded list if one fits, else from a cached template, or from the latest object of that
 * character when the look names no file. The result is remembered as the latest for next time.
 * `BustUpShowCreateObjectFunc` then sets the expression, skins the body and returns the figure
 * invisible.
 */
#include "stage/characters/builder.h"

#include <algorithm>

#include "engine/graphics/graphic.h"
#include "stage/characters/body_skin.h"
#include "stage/characters/talk_tint.h"
#include "stage/characters/template_cache.h"

namespace orchard {
namespace {

// A look that names no file takes whatever waits.
Object* TakePreloaded(std::vector<Preloaded>& list, const std::string& bodyFile, Expression expression) {
  const auto fit = std::ranges::find_if(list, [&](const Preloaded& waiting) {
    // Entries whose object no longer exists are passed over.
    return waiting.object && (bodyFile.empty() || waiting.bodyFile == bodyFile) && waiting.expression == expression;
  });
  if (fit == list.end()) return nullptr;
  Object* taken = fit->object.Get();
  // Taken off the list so that the same object cannot be handed out twice. The pointer is read
  // first, as erasing invalidates the iterator.
  list.erase(fit);
  return taken;
}

Object* Create(const Object* original, Object& parent) { return original ? &Instantiate(*original, parent) : nullptr; }

Object* GetAndInstantiateBustUpObject(Characters& characters, int no, const std::string& bodyFile) {
  Object& layer = characters.IsWindowFace(no) ? *characters.windowCharaLayer : *characters.charaLayer;
  // A reference into the dictionary, so the assignment at the end updates the entry for this
  // character.
  Handle<Object>& latest = TemplateCache::BodyObjDic[Cast::CharaList[no]];
  // Bodies are matched with a default expression, since only faces are told apart by it.
  Object* body = TakePreloaded(characters.performers[no].preloadedBodies, bodyFile, {});
  if (!body) body = Create(bodyFile.empty() ? latest.Get() : TemplateCache::GetBodyObjCache(bodyFile), layer);
  if (!body) return nullptr;

  body->SetParent(layer);
  // Must precede the search for the old face, whose path contains this name.
  body->name = Cast::ObjectName(no);
  Destroy(body->Find("base/" + body->name + "_face"));  // the face that a standing template wore
  if (!body->Get<GroupAlpha>()) body->Add<GroupAlpha>();
  body->Add<TalkCharaColorChange>();
  body->SetActive(true);
  latest = body;
  return body;
}

Object* GetAndInstantiateFaceObject(Characters& characters, int no, const std::string& bodyFile,
                                    Expression expression) {
  Performer& performer = characters.performers[no];
  Handle<Object>& latest = TemplateCache::FaceObjDic[Cast::CharaList[no]];
  Object* face = TakePreloaded(performer.preloadedFaces, bodyFile, expression);
  if (!face) {
    const std::string faceFile = characters.cast.GetBustUpFaceFileName(no, performer.look);
    face = Create(bodyFile.empty() ? latest.Get() : TemplateCache::GetFaceObjCache(bodyFile, faceFile),
                  *characters.charaRenderer);
  }
  if (!face) return nullptr;

  face->name = Cast::ObjectName(no) + "_face";
  face->SetActive(true);
  latest = face;
  return face;
}

// Without a file, a body that carries its own face root is a shared one.
CharaTemplateType TypeOf(const Object& body, const std::string& bodyFile) {
  if (!bodyFile.empty() || !body.Find("base/face/layer")) return TemplateTypeOf(bodyFile);
  // The layer "kao" belongs to type A alone, so finding it tells the two shared types apart.
  return body.Find("base/face/layer/kao") ? CharaTemplateType::CommonTypeA : CharaTemplateType::CommonTypeB;
}

}  // namespace

// Applied in turn, so when several are set the last wins: an absolute index overrides back, and
// back overrides front.
void SetBustUpLayer(Object& body, const Layering& layering) {
  if (layering.front) body.BringToFront();
  if (layering.back) body.SetSiblingIndex(0);
  if (layering.absolute) body.SetSiblingIndex(*layering.absolute);
}

Figure BustUpShowCreateObjectFunc(Characters& characters, int no, Expression expression) {
  const Look& look = characters.performers[no].look;
  const std::string bodyFile = characters.cast.GetBustUpFileName(no, look);
  // These types are not built here, and the caller gets an empty figure, as it does when no body
  // can be made.
  if (TemplateTypeOf(bodyFile) >= CharaTemplateType::CommonTypeC) return {};
  Figure figure{.body = GetAndInstantiateBustUpObject(characters, no, bodyFile)};
  if (!figure) return {};

  const CharaTemplateType type = TypeOf(*figure.body, bodyFile);
  if (type == CharaTemplateType::Designated) {
    figure.face = GetAndInstantiateFaceObject(characters, no, bodyFile, expression);
    SetExpression(figure.face, expression);
    if (figure.face) AttachFace(*figure.body, *figure.face);
  } else {
    // A shared body has its face inside it, so no separate object is made and only the `face` part
    // of the expression is passed on.
    SetExpression(figure.body->Find("base/face"), {.face = expression.face});
  }
  // Skinning comes before the refresh, so that the faces are refreshed with the sheet's picture
  // names in place.
  SkinBody(*figure.body, type, Cast::CharaList[no], look);
  RefreshFace(figure.body);
  RefreshFace(figure.face);
  for (const Object* part : figure.body->Descendants()) {
    if (auto* graphic = part->Get<Graphic>()) graphic->material = characters.imageMaterial;
  }
  // The figure starts fully transparent; making it visible is left to the caller.
  figure.Alpha() = 0;
  return figure;
}

}  // namespace orchard
