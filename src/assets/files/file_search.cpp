#include "assets/files/file_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/base/frame_time.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

constexpr std::string_view kSearchedKinds[] = {"scenario", "voice",      "voicecsv", "cg",     "bg",  "chara",
                                               "characsv", "charaimage", "image",    "json",   "bgm", "se",
                                               "sysse",    "sysvoice",   "movie",    "facecsv"};

// Pictures and tables of characters are also asked for without their extension.
std::vector<std::string> Spellings(std::string_view kind, const std::string& name) {
  if (!FileExtension(name).empty()) return {name};
  if (kind == "chara" || kind == "charaimage") return {name + ".png", name + ".jpg", name + ".jpeg"};
  if (kind == "characsv") return {name + ".csv"};
  return {name};
}

using Stamp = std::filesystem::file_time_type;

// A folder changed this recently may change again within the same tick of the file system's clock, which would leave
// its time as it was.
constexpr auto kSettled = std::chrono::seconds(2);

// When the folder was last changed; the earliest time when it is missing.
Stamp StampOf(const std::string& folder) {
  std::error_code missing;
  return std::filesystem::last_write_time(folder, missing);
}

std::vector<Stamp> StampsOf(const std::string& root, const std::vector<std::string>& folders) {
  std::vector<Stamp> stamps{StampOf(root)};
  for (const std::string& folder : folders) stamps.push_back(StampOf(folder));
  return stamps;
}

// The folders below `root`, listed again only once the root or one of them has changed. A search runs once a frame
// while a script plays, and listing a data folder full of downloads was most of its cost. A listing whose times are too
// recent to be trusted still serves the rest of its frame, in which a screen's build may search a dozen times, unless
// the game has made or removed a folder since.
std::vector<std::string> FoldersBelow(const std::string& root) {
  struct Listing {
    std::vector<std::string> folders;
    std::vector<Stamp> stamps;
    bool settled = false;
    int64_t frame = 0;
    uint64_t folderChanges = 0;
  };
  static std::map<std::string, Listing> listings;
  if (const auto known = listings.find(root); known != listings.end()) {
    const Listing& listing = known->second;
    if (listing.settled ? StampsOf(root, listing.folders) == listing.stamps
                        : listing.frame == frame::Count() && listing.folderChanges == files::FolderChanges()) {
      return listing.folders;
    }
  }
  Listing listing{files::ListFolders(root)};
  listing.stamps = StampsOf(root, listing.folders);
  const Stamp settled = Stamp::clock::now() - kSettled;
  listing.settled = std::ranges::all_of(listing.stamps, [&](Stamp stamp) { return stamp < settled; });
  listing.frame = frame::Count();
  listing.folderChanges = files::FolderChanges();
  return listings.insert_or_assign(root, std::move(listing)).first->second.folders;
}

// The first of `spellings` in the first folder below `root` that holds one; otherwise `name` in the root itself.
std::string PathBelow(const std::string& root, const std::string& name, const std::vector<std::string>& spellings) {
  for (const std::string& folder : FoldersBelow(root)) {
    for (const std::string& spelling : spellings) {
      if (std::string path = fmt::format("{}/{}", folder, spelling); files::Exists(path)) return path;
    }
  }
  return root + "/" + name;
}

}  // namespace

std::optional<std::string> FileSearch::FindFile(std::string_view url) {
  if (std::string path = FilePath(url); files::Exists(path)) return path;
  if (!files::FolderExists(folders::ExternalResources())) return std::nullopt;
  for (const std::string_view kind : kSearchedKinds) {
    if (std::string path = KindPath(kind, url); files::Exists(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> FileSearch::FindSynced(const std::string& name,
                                                  std::initializer_list<const char*> extensions) {
  if (!IsSafeName(name)) return std::nullopt;
  std::vector<std::string> spellings{name};
  if (FileExtension(name).empty()) {
    spellings.clear();
    for (const char* extension : extensions) spellings.push_back(name + extension);
  }
  for (const std::string& spelling : spellings) {
    if (std::string path = FilePath(spelling); files::Exists(path)) return path;
  }
  return std::nullopt;
}

std::string FileSearch::FilePath(std::string_view url) {
  const std::string name = FileName(url);
  return PathBelow(folders::Data(), name, {name});
}

std::string FileSearch::StreamingAssetsFilePath(std::string_view url) { return folders::Data() + "/" + FileName(url); }

std::string FileSearch::BGMFilePath(std::string_view url) {
  std::string path = KindPath("bgm", url);
  return path != StreamingAssetsFilePath(url) && files::Exists(path) ? path : FilePath(url);
}

std::string FileSearch::FileStreamingAssetsPath(std::string_view url) {
  return folders::Streaming() + "/" + FileName(url);
}

std::string FileSearch::BesideShipped(std::string_view kind, std::string_view url) {
  return folders::Streaming() + "/../ExternalResources/" + std::string(kind) + "/" + FileName(url);
}

bool FileSearch::IsSafeName(std::string_view name) { return files::SafeJoin(folders::Data(), name).has_value(); }

std::string FileSearch::KindPath(std::string_view kind, std::string_view url) {
  const std::string root = folders::ExternalResources() + "/" + std::string(kind);
  if (!files::FolderExists(root)) return StreamingAssetsFilePath(url);
  const std::string name = FileName(url);
  return PathBelow(root, name, Spellings(kind, name));
}

}  // namespace orchard
