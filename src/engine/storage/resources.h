// The assets built into the application, asked for by path, with or without the last extension ("sysse/sysse_ok").
// A missing one reads as absent; so does a damaged one, with one log line. Asking twice gives the same object.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/storage/asset_file.h"
#include "engine/storage/atlas.h"

namespace orchard::resources {

SpritePtr Sprite(std::string_view path);
ClipPtr Clip(std::string_view path);
AtlasPtr Atlas(std::string_view path);
std::optional<std::string> Text(std::string_view path);
std::optional<std::string> Bytes(AssetType type, std::string_view path);  // for object templates and mixers

bool Exists(AssetType type, std::string_view path);

// The paths, without extension and sorted, of all assets of one type in and below `folder`.
std::vector<std::string> List(AssetType type, std::string_view folder);

// Frees the sprites and clips that nobody holds.
void ReleaseUnused();

}  // namespace orchard::resources
