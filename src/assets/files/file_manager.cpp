#include "assets/files/file_manager.h"

#include "core/persistent_service.h"
#include "core/play/play_controls.h"
#include "engine/storage/templates.h"
#include "ui/dialog/dialog_layout.h"

namespace orchard {

FileManager& FileManager::Instance() { return PersistentService(mInstance, "FileManager"); }

void FileManager::AddSpriteDic(const std::vector<SpritePtr>& sprites) {
  for (const SpritePtr& sprite : sprites) {
    if (sprite) spriteDic[sprite->name] = sprite;
  }
}

Routine<> FileManager::PreLoadData(std::string path) {
  co_await Until([] { return Instance().preload; });
  const Handle<Object> loaded = templates::Load(path);
  co_await NextFrame();
  objlist.push_back(loaded);
}

void FileManager::OnStart() { myDialog = CreateDialog(); }

void FileManager::OnUpdate() {
  if (PlayControls::skip) preload = true;
}

}  // namespace orchard
