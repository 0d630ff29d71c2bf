/*
 * Sorts an archive's files into an index by type and name when it is built, and reads their
 * contents only when they are asked for. Sprites and clips go through one loader that keeps the
 * object in its index entry, while texts and raw bytes are read anew on each call. Pictures inside
 * an atlas folder go to that atlas and not into the index. Closing empties the index, so later
 * lookups find nothing and never reach the archive, which is null by then.
 */
#include "engine/storage/bundle.h"

#include <algorithm>

namespace orchard {
namespace {

constexpr std::string_view kAtlasFolder = ".atlas/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

BundlePtr BundleOver(ArchivePtr archive) { return archive ? std::make_shared<Bundle>(std::move(archive)) : nullptr; }

}  // namespace

BundlePtr Bundle::Open(const std::string& path) { return BundleOver(OpenZipFile(path)); }

BundlePtr Bundle::FromBytes(std::string name, std::string bytes) {
  return BundleOver(OpenZipBytes(std::move(name), std::move(bytes)));
}

Bundle::Bundle(ArchivePtr archive) : archive_(std::move(archive)) {
  std::vector<std::string> paths = archive_->Paths();
  std::ranges::sort(paths);  // decides between equal names in the same way everywhere
  for (const std::string_view path : paths) {
    auto file = AssetFile::FromPath(path);
    // For "ui/icons.atlas/a.png" the match is at 8, and 8 + 7 - 1 = 14 characters give
    // "ui/icons.atlas", without the slash. The atlas is made even when the file in its folder is
    // no sprite, so it can exist without any.
    if (const auto folder = path.find(kAtlasFolder); folder != std::string::npos) {
      Atlas& atlas = AtlasAt(path.substr(0, folder + kAtlasFolder.size() - 1));
      if (file && file->type == AssetType::kSprite) atlas.Add(std::move(*file));
    } else if (file) {
      Add(std::move(*file));
    }
  }
}

// A failed read marks the entry as damaged, so it is neither tried nor logged again. The cast back
// from `void` is sound because the type is part of the key, so `Asset` must be the class that
// belongs to `type`.
template <typename Asset, typename Reader>
std::shared_ptr<Asset> Bundle::Load(AssetType type, std::string_view name, Reader read) {
  Entry* entry = Find(type, name);
  if (!entry) return nullptr;
  if (!entry->loaded && !entry->damaged) {
    entry->loaded = read(*entry);
    entry->damaged = !entry->loaded;
    // A map's nodes do not move when others are added, so this pointer holds until the entries are
    // cleared.
    if (entry->loaded) loaded_.push_back(entry);
  }
  return std::static_pointer_cast<Asset>(entry->loaded);
}

SpritePtr Bundle::FindSprite(std::string_view name) {
  return Load<Sprite>(AssetType::kSprite, name,
                      [this](Entry& entry) { return entry.file.ReadSprite(*archive_, entry.pictureHeader); });
}

ClipPtr Bundle::FindClip(std::string_view name) {
  return Load<Clip>(AssetType::kClip, name, [this](Entry& entry) -> ClipPtr {
    auto bytes = archive_->Read(entry.file.path);
    if (!bytes) return nullptr;
    // A sound whose container gives no length needs a decoder to learn it; an open bundle's bytes do not change.
    if (entry.clipLength) {
      return std::make_shared<Clip>(entry.file.BareName(), std::move(*bytes), entry.clipLength->frames,
                                    entry.clipLength->sampleRate);
    }
    ClipPtr clip = DecodeClip(entry.file.BareName(), std::move(*bytes));
    if (clip) entry.clipLength = ClipLength{clip->Frames(), clip->SampleRate()};
    return clip;
  });
}

// Atlases are made with the index and never enter `loaded_`, so ReleaseUnused leaves them alone.
AtlasPtr Bundle::FindAtlas(std::string_view name) {
  const Entry* entry = Find(AssetType::kAtlas, name);
  return entry ? std::static_pointer_cast<Atlas>(entry->loaded) : nullptr;
}

std::optional<std::string> Bundle::FindText(std::string_view name) {
  const Entry* entry = Find(AssetType::kText, name);
  auto text = entry ? archive_->Read(entry->file.path) : std::nullopt;
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> Bundle::FindBytes(AssetType type, std::string_view name) {
  const Entry* entry = Find(type, name);
  return entry ? archive_->Read(entry->file.path) : std::nullopt;
}

bool Bundle::Has(AssetType type, std::string_view name) const { return entries_.contains({type, std::string(name)}); }

std::vector<std::string> Bundle::Names(AssetType type) const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_) {
    // A text is indexed twice, by name and by path. Only the key that equals the name is listed,
    // so "ren.csv" appears once, as "ren".
    if (key.first == type && key.second == entry.file.name) names.push_back(key.second);
  }
  return names;
}

void Bundle::ReleaseUnused() {
  std::erase_if(loaded_, [](Entry* entry) {
    // A count of 1 means that the entry is the only holder. The entry then leaves the list, and
    // the next load puts it back.
    if (entry->loaded.use_count() == 1) entry->loaded.reset();
    return !entry->loaded;
  });
}

void Bundle::Close(Assets assets) {
  for (auto& [key, entry] : entries_) {
    if (assets == Assets::kKeep || !entry.loaded) continue;
    if (key.first == AssetType::kSprite) static_cast<Sprite*>(entry.loaded.get())->texture.reset();
    if (key.first == AssetType::kAtlas) static_cast<Atlas*>(entry.loaded.get())->Discard();
  }
  // These pointers lead into `entries_`, so they go first.
  loaded_.clear();
  entries_.clear();
  archive_.reset();
}

Bundle::Entry& Bundle::Add(AssetFile file) {
  // "ren.csv" and "ren.txt" may lie side by side, and only the file name tells them apart.
  if (file.type == AssetType::kText) entries_.try_emplace({file.type, file.path}, file);
  // The first file keeps a name: with "ren.csv" and "ren.txt", sorted in that order, "ren" means
  // "ren.csv".
  return entries_.try_emplace({file.type, file.name}, file).first->second;
}

Atlas& Bundle::AtlasAt(std::string_view path) {
  // The path ends with ".atlas", which is a known ending, so there is always a value here. Later
  // files of the same folder get the existing entry and its atlas.
  Entry& entry = Add(*AssetFile::FromPath(path));
  if (!entry.loaded) entry.loaded = std::make_shared<Atlas>(entry.file.BareName(), archive_);
  return *static_cast<Atlas*>(entry.loaded.get());
}

Bundle::Entry* Bundle::Find(AssetType type, std::string_view name) {
  const auto found = entries_.find({type, std::string(name)});
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace orchard
