/*
 * Lists the files on offer for a language straight from the disk at each call, and reads a file
 * only if it is on such a list.
 */
#include "server/catalogue/asset_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "server/base/files.h"
#include "server/base/time.h"

namespace orchard::server {

std::vector<AssetFile> AssetFolder::List(Language language) const {
  std::map<std::string, AssetFile> byName;
  // The language's folder comes second, so its file replaces a shared one of the same name.
  for (const std::string& folder : {std::string(), fmt::format("{}/", kLanguages[language])}) {
    // A folder that cannot be opened sets the error and counts as empty.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(root_ + "/" + folder, missing)) {
      const std::string name = entry.path().filename();
      struct stat file;
      // lstat does not follow links, so a symbolic link is skipped even when it leads to a regular
      // file.
      if (name.starts_with('.') || lstat(entry.path().c_str(), &file) != 0 || !S_ISREG(file.st_mode)) continue;
      // Nanoseconds are cut to microseconds and padded to six digits, so 5000 ns becomes ".000005"
      // and the texts sort by time.
      byName[name] = {name, folder, file.st_size,
                      fmt::format("{}.{:06}", FormatTime(file.st_mtim.tv_sec), file.st_mtim.tv_nsec / 1000)};
    }
  }
  std::vector<AssetFile> files;
  files.reserve(byName.size());
  for (auto& [name, file] : byName) files.push_back(std::move(file));
  return files;
}

std::optional<std::string> AssetFolder::Read(const std::string& folderAndName) const {
  for (Language language = 0; language < kLanguages.size(); ++language) {
    for (const AssetFile& file : List(language)) {
      if (file.folder + file.name == folderAndName) return ReadFile(root_ + "/" + folderAndName);
    }
  }
  return std::nullopt;
}

}  // namespace orchard::server
