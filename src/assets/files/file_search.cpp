#include "assets/files/file_search.h"

#include <fmt/core.h>

#include <vector>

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

// The first of `spellings` in the first folder below `root` that holds one; otherwise `name` in the root itself.
std::string PathBelow(const std::string& root, const std::string& name, const std::vector<std::string>& spellings) {
  for (const std::string& folder : files::ListFolders(root)) {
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
