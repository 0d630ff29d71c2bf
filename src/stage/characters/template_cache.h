// The body and face templates of the characters, kept from one play to the next.
#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

namespace orchard {

enum class CharaTemplateType {
  Designated,  // a body of its own and a separate face
  DesignatedTypeB,
  CommonTypeA,  // a shared body with one face layer, filled from a sheet
  CommonTypeB,  // the same with five layers
  CommonTypeC,
  CommonTypeD,
  CommonTypeE,
};

CharaTemplateType TemplateTypeOf(const std::string& bodyFile);

// A body file is a template, or else a picture that goes on a shared one.
bool IsTemplateFile(const std::string& file);
// `faceFile` or, when that is empty, the body file with "_face" before its extension.
std::string FaceFileFor(const std::string& bodyFile, const std::string& faceFile);
// The built-in template of that file name; null when there is none.
Object* LoadCharacterTemplate(const std::string& file);

struct TemplateCache {
  using Templates = std::map<std::string, Handle<Object>>;

  // By file name without extension.
  static inline Templates BodyObjCacheDic;
  static inline Templates FaceObjCacheDic;
  // By character: what to build from when its look names no file. A standing character serves as its own template.
  static inline Templates BodyObjDic;
  static inline Templates FaceObjDic;

  // These load what is not cached yet, and give null for what is missing.
  static Object* GetBodyObjCache(const std::string& bodyFile);
  static Object* GetFaceObjCache(const std::string& bodyFile, const std::string& faceFile);

  // Drops the bodies and the faces once there are more than `kMostBodies` bodies.
  static constexpr size_t kMostBodies = 20;
  static void Trim();
};

}  // namespace orchard
