/*
 * Finds face sprites by name and derives the name of a face's atlas.
 */
#include "stage/faces/face_sprites.h"

#include "assets/files/file_manager.h"
#include "engine/base/strings.h"
#include "stage/picture_sources.h"

namespace orchard {

SpritePtr CachedFacePart(const std::string& name) {
  // The lookup itself creates the entry; a missing picture leaves it null, so the next call
  // searches again.
  SpritePtr& cached = FileManager::spriteDic[name];
  if (!cached) cached = BuiltInPicture("FaceParts/", name);
  return cached;
}

std::string AtlasNameOf(const std::string& faceName) {
  const std::vector<std::string> fields = Split(faceName, '_');
  return fields.size() < 3 ? "" : Join({fields[0], fields[1], fields[2], "Atlas"}, "_");
}

}  // namespace orchard
