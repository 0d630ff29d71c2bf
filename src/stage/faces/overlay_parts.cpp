/*
 * Chooses the sprite for the blush and for the face layers that show one sprite at a time. A blush
 * goes by its own number or repeats another blush, which it keeps following on late updates. The
 * other layers go by expression number, either straight to a sprite or to a name for the character
 * picture search, which falls back on the atlas chosen at creation.
 */
#include "stage/faces/overlay_parts.h"

#include "assets/files/file_manager.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "engine/storage/resources.h"
#include "stage/faces/face_sprites.h"
#include "stage/picture_sources.h"

namespace orchard {

void ChangeCheek::Refresh() {
  if (_base && (cheek_range == 0 || cheek_range == 1)) Show(cheek_range == 0 ? cheek_00 : cheek_01);
  Mirror();
}

void ChangeCheek::Mirror() {
  const Object* holder = _copy ? Ancestor(Owner(), 3) : nullptr;
  const Object* base = holder ? holder->Find("cheek") : nullptr;
  if (!base || !base->Get<ChangeCheek>() || !base->Get<Image>()) return;
  cheek_range = base->Get<ChangeCheek>()->cheek_range;
  Show(base->Get<Image>()->sprite);
}

void ChangeEXTRAParts::OnCreate() {
  const Object* named = parentObj ? parentObj.Get() : Ancestor(Owner(), 6);
  const std::string atlas = spriteAtlasFileName.empty() && named ? AtlasNameOf(named->name) : spriteAtlasFileName;
  if (atlas.empty()) return;
  const auto loaded = SpriteAtlasManager::spriteAtlasDic.find(atlas);
  if (loaded != SpriteAtlasManager::spriteAtlasDic.end()) spriteatlas = loaded->second;
  // Also reached when the dictionary has the atlas's name but holds null for it.
  if (!spriteatlas) spriteatlas = resources::Atlas("Atlas/" + atlas);
}

void ChangeEXTRAParts::Refresh() {
  const auto expression = TakeNewExpression();
  if (!expression) return;
  if (!parts.empty()) {
    Show(*expression < std::ssize(parts) && parts[*expression] ? parts[*expression] : NoneSprite);
  } else if (*expression >= std::ssize(parts2) || parts2[*expression].empty()) {
    Show(NoneSprite);
  } else if (const SpritePtr sprite = FindSprite(parts2[*expression])) {
    // The found sprite is also stored under its name in the shared dictionary. A name that is
    // found nowhere leaves the old sprite showing.
    Show(FileManager::spriteDic[parts2[*expression]] = sprite);
  }
}

SpritePtr ChangeEXTRAParts::FindSprite(const std::string& name) const {
  return FindCharacterPicture(name, [&] {
    const SpritePtr packed = spriteatlas ? spriteatlas->FindSprite(name) : nullptr;
    return packed ? packed : CachedFacePart(name);
  });
}

}  // namespace orchard
