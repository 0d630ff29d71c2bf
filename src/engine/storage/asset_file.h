// What a file's name says about the asset in it (docs/formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"

namespace orchard {

class Archive;

enum class AssetType { kSprite, kClip, kText, kAtlas, kTemplate, kMixer };

struct AssetFile {
  std::string path;  // within its archive
  std::string name;  // the path without its extension and "@2x"
  AssetType type = AssetType::kText;
  float pixelsPerUnit = 1;

  // Nothing when the extension is not that of an asset.
  static std::optional<AssetFile> FromPath(std::string_view path);

  std::string BareName() const;  // without folders
  SpritePtr ReadSprite(const Archive& archive) const;
  // The same, keeping the picture's header in `header`. Once it is known, a file that lasts (`Archive::FilesLast`) is
  // not read again on this thread: its decoder reads it whole.
  SpritePtr ReadSprite(const Archive& archive, std::optional<PictureHeader>& header) const;
};

}  // namespace orchard
