/*
 * Each entry decodes its sprite on the first lookup and keeps the result for later ones.
 */
#include "engine/storage/atlas.h"

namespace orchard {

std::vector<std::string> Atlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

SpritePtr Atlas::FindSprite(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  auto& [file, sprite] = found->second;
  // A failed decode is kept too, as a null pointer inside the optional, so a damaged picture is
  // tried only once.
  if (!sprite) sprite = file.ReadSprite(*archive_);
  return *sprite;
}

void Atlas::Add(AssetFile sprite) {
  std::string name = sprite.BareName();
  // Of two pictures with the same bare name, the first one added stays.
  entries_.emplace(std::move(name), Entry{std::move(sprite)});
}

void Atlas::Discard() {
  for (auto& [name, entry] : entries_) {
    if (entry.sprite && *entry.sprite) (*entry.sprite)->texture.reset();
  }
  entries_.clear();
  archive_.reset();
}

}  // namespace orchard
