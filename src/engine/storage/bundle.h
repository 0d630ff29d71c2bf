// A set of assets that are asked for by type and exact name. Asking twice gives the same object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/storage/atlas.h"

namespace orchard {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

class Bundle {
 public:
  // Whether the sprites and atlases handed out go on working after Close. A clip always plays on.
  enum class Assets { kKeep, kDiscard };

  // Opening reads only the table of contents. Null when the file is missing or, with one log line, damaged.
  static BundlePtr Open(const std::string& path);
  static BundlePtr FromBytes(std::string name, std::string bytes);

  explicit Bundle(ArchivePtr archive);
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // Absent when the bundle is closed, has no such asset or, with one log line, holds a damaged one.
  SpritePtr FindSprite(std::string_view name);
  ClipPtr FindClip(std::string_view name);
  AtlasPtr FindAtlas(std::string_view name);
  std::optional<std::string> FindText(std::string_view name);  // also by its file name; without a byte-order mark
  std::optional<std::string> FindBytes(AssetType type, std::string_view name);

  bool Has(AssetType type, std::string_view name) const;
  std::vector<std::string> Names(AssetType type) const;  // sorted

  // Frees the sprites and clips that nobody else holds.
  void ReleaseUnused();

  void Close(Assets assets);
  bool IsOpen() const { return archive_ != nullptr; }

 private:
  struct ClipLength {
    std::int64_t frames;
    int sampleRate;
  };

  struct Entry {
    AssetFile file;
    std::shared_ptr<void> loaded;
    bool damaged = false;
    // Kept when the clip is released, so that finding it again needs no decoder.
    std::optional<ClipLength> clipLength;
    // Kept when the sprite is released, so that finding it again need not open its file.
    std::optional<PictureHeader> pictureHeader;
  };

  Entry& Add(AssetFile file);
  Atlas& AtlasAt(std::string_view path);
  Entry* Find(AssetType type, std::string_view name);

  template <typename Asset, typename Reader>
  std::shared_ptr<Asset> Load(AssetType type, std::string_view name, Reader read);

  ArchivePtr archive_;
  std::map<std::pair<AssetType, std::string>, Entry> entries_;
  // The entries whose sprite or clip is loaded, so that releasing them need not walk them all.
  std::vector<Entry*> loaded_;
};

}  // namespace orchard
