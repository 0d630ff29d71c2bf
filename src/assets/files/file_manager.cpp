/*
 * Holds the shared file service's start, its sprite table and the switch that lets preloads run.
 */
#include "assets/files/file_manager.h"

#include "core/persistent_service.h"
#include "core/play/play_controls.h"
#include "ui/dialog/dialog_layout.h"

namespace orchard {

FileManager& FileManager::Instance() { return PersistentService(mInstance, "FileManager"); }

void FileManager::AddSpriteDic(const std::vector<SpritePtr>& sprites) {
  for (const SpritePtr& sprite : sprites) {
    // A later sprite of the same name replaces the earlier one.
    if (sprite) spriteDic[sprite->name] = sprite;
  }
}

void FileManager::OnStart() { myDialog = CreateDialog(); }

void FileManager::OnUpdate() {
  // Skipping only ever sets this; nothing here clears it.
  if (PlayControls::skip) preload = true;
}

}  // namespace orchard
