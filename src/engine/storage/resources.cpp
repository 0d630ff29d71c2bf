/*
 * Each lookup turns a path into the name the bundle knows it by, then asks one shared bundle that
 * is opened on first use.
 */
#include "engine/storage/resources.h"

#include "engine/storage/bundle.h"
#include "engine/storage/folders.h"

namespace orchard::resources {
namespace {

// `root` remembers the folder the bundle came from. When folders::Resources() gives another one,
// emplace destroys the old bundle, so don't keep the reference across such a change.
Bundle& BuiltIn() {
  static std::string root;
  static std::optional<Bundle> bundle;
  if (!bundle || root != folders::Resources()) {
    root = folders::Resources();
    bundle.emplace(OpenFolder(root));
  }
  return *bundle;
}

// The name under which the bundle knows the asset at `path`.
std::string NameOf(AssetType type, std::string_view path) {
  // The path is tried as it stands first, so a name that contains a dot is not cut. A parsed name
  // counts only if its type is the one asked for.
  const auto file = BuiltIn().Has(type, path) ? std::nullopt : AssetFile::FromPath(path);
  return file && file->type == type ? file->name : std::string(path);
}

}  // namespace

SpritePtr Sprite(std::string_view path) { return BuiltIn().FindSprite(NameOf(AssetType::kSprite, path)); }
ClipPtr Clip(std::string_view path) { return BuiltIn().FindClip(NameOf(AssetType::kClip, path)); }
AtlasPtr Atlas(std::string_view path) { return BuiltIn().FindAtlas(NameOf(AssetType::kAtlas, path)); }
std::optional<std::string> Text(std::string_view path) { return BuiltIn().FindText(NameOf(AssetType::kText, path)); }

std::optional<std::string> Bytes(AssetType type, std::string_view path) {
  return BuiltIn().FindBytes(type, NameOf(type, path));
}

bool Exists(AssetType type, std::string_view path) { return BuiltIn().Has(type, NameOf(type, path)); }

std::vector<std::string> List(AssetType type, std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps out siblings: "sysse" becomes "sysse/", which "sysse2/a" doesn't start with.
  // An empty folder stays empty and so matches every path.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths = BuiltIn().Names(type);
  std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
  return paths;
}

void ReleaseUnused() { BuiltIn().ReleaseUnused(); }

}  // namespace orchard::resources
