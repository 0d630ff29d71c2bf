// The file service: the look-up of files by name, and the dialog, sprites and templates that all screens share.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/files/file_search.h"
#include "core/dialog/my_dialog.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

namespace orchard {

struct HttpResponse;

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
  static inline std::vector<Handle<Object>> alwaysobjlist;  // never emptied
  // Each loads one built-in template into its list; a missing one leaves an absent entry.
  static Routine<> PreLoadData(std::string path);
  static Routine<> PreLoadAlwaysData(std::string path);

  // These load one thing a frame, whatever `preload` says: the templates or the face parts that a built-in text lists,
  // or the body and the face of every dress in the character table.
  static Routine<> StartPreLoadData(std::string path);
  static Routine<> StartPreLoadSpriteData(std::string path);
  static Routine<> LoadBustUp();

  // With `cache`, a file that came whole from a server is kept in the data folder.
  using LoadDelegate = std::function<void(const std::string& url, const HttpResponse& fetch)>;
  using ProgressDelegate = std::function<void(const std::string& url, int percent, bool finished)>;
  // Reads the device's file of that name when there is one.
  static Routine<> LoadFile(std::string url, LoadDelegate loadDelegate, bool cache);
  // Does nothing when the device has the file. A fetch that failed finishes below 100.
  static Routine<> LoadURL(std::string url, ProgressDelegate progressDelegate, bool cache);
  static void RemoveFileCache(std::string_view url);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline Handle<FileManager> mInstance;
};

}  // namespace orchard
