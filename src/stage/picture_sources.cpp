/*
 * Finds pictures and character sheets by trying a chain of sources until one has the name. The
 * preview mode decides which sources are in the chain, and the kind of picture decides the folders
 * and packaged look-ups they use. Names are checked before any source sees them, and an unsafe one
 * reads as absent.
 */
#include "stage/picture_sources.h"

#include <algorithm>
#include <vector>

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_search.h"
#include "assets/files/web_preview_script.h"
#include "assets/pictures/get_texture2d_or_sprite.h"
#include "core/play/author_notes.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "ui/utilities/get_text.h"

namespace orchard {
namespace {

using Preview = WebPreViewScript;
using Source = std::function<SpritePtr(const std::string& name)>;

// What differs between the kinds of pictures: the folder on the preview server, the function that
// makes a local path, and the packaged look-ups in the order they are tried.
struct Sources {
  std::string serverFolder;
  std::string (*localPath)(std::string_view);
  std::vector<Source> packaged;
};

// What the tools' resource sync has fetched into the data folder, which a play that a tool started shows before what
// is packaged: the author's uploads are newer.
SpritePtr SyncedPicture(const std::string& name) {
  const auto path = FileSearch::FindSynced(name, {".png", ".jpg", ".jpeg"});
  return path ? GetTexture2DorSprite::SpriteFromFile(*path) : nullptr;
}

// The server and local entries refer to `sources` instead of copying it, so the chain must not
// outlive it. Search keeps both only for the length of its loop.
std::vector<Source> ClipSourceChain(const Sources& sources) {
  std::vector<Source> chain;
  if (Preview::SearchesServer()) {
    chain.emplace_back([&](const std::string& name) {
      return GetTexture2DorSprite::SpriteFromWebRequestAutoExtention(Preview::UrlOf(sources.serverFolder, name));
    });
  }
  if (Preview::SearchesLocalFiles()) {
    chain.emplace_back(
        [&](const std::string& name) { return GetTexture2DorSprite::SpriteFromFile(sources.localPath(name)); });
  }
  if (Preview::SearchesPackaged() && author_notes::Listening()) chain.emplace_back(SyncedPicture);
  if (Preview::SearchesPackaged()) chain.insert(chain.end(), sources.packaged.begin(), sources.packaged.end());
  return chain;
}

SpritePtr Search(const Sources& sources, const std::vector<std::string>& names) {
  // One unsafe name fails the whole search, even if the others could be found.
  if (!std::ranges::all_of(names, FileSearch::IsSafeName)) return nullptr;
  for (const Source& source : ClipSourceChain(sources)) {
    // Names are the inner loop, so an earlier source wins over a better name. With "roomN.png" and
    // "room.png", a local "room.png" is taken before a packaged picture for that time of day.
    for (const std::string& name : names) {
      if (SpritePtr sprite = source(name)) return sprite;
    }
  }
  return nullptr;
}

// Packaged pictures go by the name without its extension, so "a.png" and "a.jpg" both ask for "a".
// The bundle is asked before the built-in folder.
std::vector<Source> Packaged(SpritePtr (*fromBundle)(const std::string&), const char* builtInFolder) {
  return {[=](const std::string& name) { return fromBundle(FileStem(name)); },
          [=](const std::string& name) { return BuiltInPicture(builtInFolder, FileStem(name)); }};
}

// Stills and cut-ins share the server folder, the local folder and the bundle, and differ only in
// the built-in folder.
SpritePtr SearchStills(const std::string& filename, const char* builtInFolder) {
  return Search({Preview::preViewFileDir_CG, FileSearch::CGFilePath,
                 Packaged(MyAssetBundleManager::GetAssetBundleCG, builtInFolder)},
                {filename});
}

}  // namespace

SpritePtr GetTexture2D_Sprite_BG(const std::string& filename, const std::string& filenameWithoutStageTime) {
  return Search(
      {Preview::preViewFileDir_BG, FileSearch::BGFilePath, Packaged(MyAssetBundleManager::GetAssetBundleBG, "bg/")},
      {filename, filenameWithoutStageTime});
}

SpritePtr GetTexture2D_Sprite_CG(const std::string& filename) { return SearchStills(filename, "cg/"); }

SpritePtr GetTexture2D_Sprite_Cutin(const std::string& filename) { return SearchStills(filename, "cutin/"); }

SpritePtr FindCharacterPicture(const std::string& name, const std::function<SpritePtr()>& packaged) {
  // The callback is held by reference and gets no name, so it must know what to look for. It runs
  // only after the server, local and synced sources have failed.
  return Search(
      {Preview::preViewFileDir_CharaImage, FileSearch::CharaFilePath, {[&](const std::string&) { return packaged(); }}},
      {name});
}

std::optional<std::string> FindCharacterSheet(const std::string& name) {
  if (!FileSearch::IsSafeName(name)) return std::nullopt;
  const std::string file = name + ".csv";
  std::optional<std::string> sheet;
  if (Preview::SearchesServer())
    sheet = GetText::TextFromWebRequest(Preview::UrlOf(Preview::preViewFileDir_CharaCSV, file));
  // A later source is asked only while there is no sheet. An empty sheet that was found counts as
  // one and ends the search.
  if (!sheet && Preview::SearchesLocalFiles()) sheet = files::Read(FileSearch::CharaCSVFilePath(file));
  if (!sheet && Preview::SearchesPackaged()) sheet = resources::Text("characsv/" + name);
  return sheet;
}

SpritePtr BuiltInPicture(const std::string& folder, const std::string& name) {
  // Only the name is checked, so the folder must come from the code and not from a script.
  return FileSearch::IsSafeName(name) ? resources::Sprite(folder + name) : nullptr;
}

}  // namespace orchard
