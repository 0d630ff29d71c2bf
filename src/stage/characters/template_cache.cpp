/*
 * Turns body and face file names into template objects and keeps them in two maps, under the file
 * name without extension. A body file ending in ".object" has a template of its own and a face
 * file to match; a picture is set into a template loaded from "common" and gets "common_face".
 * Callers receive the cached original, not a copy.
 */
#include "stage/characters/template_cache.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/storage/templates.h"
#include "stage/faces/template_components.h"
#include "stage/picture_sources.h"

namespace orchard {
namespace {

Object* Cached(TemplateCache::Templates& cache, const std::string& key, const std::string& file) {
  if (const auto known = cache.find(key); known != cache.end() && known->second) return known->second.Get();
  Object* loaded = LoadCharacterTemplate(file);
  if (loaded) {
    // A failed load is not stored, so the next request for the same file tries and warns again.
    cache[key] = loaded;
  } else {
    log::Warning("There is no character template \"{}\"", file);
  }
  return loaded;
}

}  // namespace

CharaTemplateType TemplateTypeOf(const std::string& bodyFile) {
  using enum CharaTemplateType;
  constexpr std::pair<std::string_view, CharaTemplateType> kSharedBodies[] = {{"common_typeA", CommonTypeA},
                                                                              {"common_typeB", CommonTypeB},
                                                                              {"common_typeC", CommonTypeC},
                                                                              {"common_typeD", CommonTypeD},
                                                                              {"common_typeE", CommonTypeE}};
  for (const auto& [name, type] : kSharedBodies) {
    // The whole stem must match: "common_typeB.object" gives CommonTypeB, while
    // "common_typeB2.object" gives Designated.
    if (FileStem(bodyFile) == name) return type;
  }
  return Designated;
}

bool IsTemplateFile(const std::string& file) { return EqualsIgnoringCase(FileExtension(file), ".object"); }

std::string FaceFileFor(const std::string& bodyFile, const std::string& faceFile) {
  return faceFile.empty() ? FileStem(bodyFile) + "_face" + FileExtension(bodyFile) : faceFile;
}

Object* LoadCharacterTemplate(const std::string& file) {
  RegisterFaceComponents();
  return templates::Load("chara/" + FileStem(file));
}

// A picture is cached under its own name although "common" is loaded for it, so each different
// picture counts towards `kMostBodies`.
Object* TemplateCache::GetBodyObjCache(const std::string& bodyFile) {
  const std::string name = FileStem(bodyFile);
  if (IsTemplateFile(bodyFile)) return Cached(BodyObjCacheDic, name, bodyFile);

  // All pictures share this template, so it takes the picture anew each time.
  Object* shared = Cached(BodyObjCacheDic, name, "common");
  const Object* base = shared ? shared->Find("base") : nullptr;
  if (auto* image = base ? base->Get<Image>() : nullptr) {
    image->sprite = BuiltInPicture("base/", name);
    image->SetNativeSize();
  }
  return shared;
}

Object* TemplateCache::GetFaceObjCache(const std::string& bodyFile, const std::string& faceFile) {
  // For a picture body `faceFile` is ignored.
  const std::string file = IsTemplateFile(bodyFile) ? FaceFileFor(bodyFile, faceFile) : "common_face";
  return Cached(FaceObjCacheDic, FileStem(file), file);
}

void TemplateCache::Trim() {
  // The number of bodies alone decides: 20 are kept, 21 empty both maps. A pointer from either
  // getter must not be held across this call, since the originals are destroyed.
  if (BodyObjCacheDic.size() <= kMostBodies) return;
  for (Templates* cache : {&BodyObjCacheDic, &FaceObjCacheDic}) {
    for (const auto& [name, original] : *cache) Destroy(original);
    cache->clear();
  }
}

}  // namespace orchard
