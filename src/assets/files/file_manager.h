// The file service: the look-up of files by name, and the dialog, sprites and templates that all screens share.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/files/file_search.h"
#include "core/dialog/my_dialog.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace orchard {

class FileManager : public Component, public FileSearch {
 public:
  static FileManager& Instance();

  // Absent until the frame after the service is created.
  static inline Handle<MyDialog>& myDialog = MyDialog::shared;

  static inline std::map<std::string, SpritePtr> spriteDic;  // by sprite name; an entry may be null
  static void AddSpriteDic(const std::vector<SpritePtr>& sprites);
  static void InitSpriteDic() { spriteDic.clear(); }

  // Preloads wait while this is false, so that they do not make running text stutter.
  bool preload = false;
  static inline std::vector<Handle<Object>> objlist;
  // Loads the built-in template into `objlist`; a missing one leaves an absent entry.
  static Routine<> PreLoadData(std::string path);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline Handle<FileManager> mInstance;
};

}  // namespace orchard
