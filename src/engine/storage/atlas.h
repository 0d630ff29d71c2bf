// A set of sprites that are asked for by name, each decoded when it is first needed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/archive.h"
#include "engine/storage/asset_file.h"

namespace orchard {

class Atlas {
 public:
  Atlas(std::string name, ArchivePtr archive) : name_(std::move(name)), archive_(std::move(archive)) {}

  const std::string& Name() const { return name_; }
  std::vector<std::string> SpriteNames() const;  // sorted

  // The same sprite each time; null when the atlas has none of that name.
  SpritePtr FindSprite(std::string_view name);

  void Add(AssetFile sprite);
  void Discard();  // every sprite reads as absent from now on

 private:
  struct Entry {
    AssetFile file;
    std::optional<SpritePtr> sprite;
  };

  std::string name_;
  ArchivePtr archive_;
  std::map<std::string, Entry, std::less<>> entries_;
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace orchard
