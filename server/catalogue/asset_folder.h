// The downloadable files: shared ones in the folder itself, the others in a folder per language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/catalogue/text.h"

namespace orchard::server {

struct AssetFile {
  std::string name;
  std::string folder;  // "" or "en/"
  std::int64_t size = 0;
  std::string modified;  // "yyyy-MM-dd HH:mm:ss.ffffff", which sorts by age
};

class AssetFolder {
 public:
  explicit AssetFolder(std::string root) : root_(std::move(root)) {}

  std::vector<AssetFile> List(Language language) const;
  // Reads only what `List` offers, so no path can lead elsewhere.
  std::optional<std::string> Read(const std::string& folderAndName) const;

 private:
  std::string root_;
};

}  // namespace orchard::server
