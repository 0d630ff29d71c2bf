#include "engine/storage/asset_file.h"

#include "engine/storage/archive.h"

namespace orchard {
namespace {

struct Ending {
  std::string_view text;
  AssetType type;
  float pixelsPerUnit = 1;
};

constexpr Ending kEndings[] = {
    {"@2x.png", AssetType::kSprite, 2}, {"@2x.jpg", AssetType::kSprite, 2}, {".png", AssetType::kSprite},
    {".jpg", AssetType::kSprite},       {".ogg", AssetType::kClip},         {".wav", AssetType::kClip},
    {".txt", AssetType::kText},         {".json", AssetType::kText},        {".csv", AssetType::kText},
    {".vol", AssetType::kText},         {".atlas", AssetType::kAtlas},      {".object", AssetType::kTemplate},
    {".mixer", AssetType::kMixer},
};

}  // namespace

std::optional<AssetFile> AssetFile::FromPath(std::string_view path) {
  for (const auto& [text, type, pixelsPerUnit] : kEndings) {
    if (!path.ends_with(text)) continue;
    return AssetFile{std::string(path), std::string(path.substr(0, path.size() - text.size())), type, pixelsPerUnit};
  }
  return std::nullopt;
}

std::string AssetFile::BareName() const { return name.substr(name.rfind('/') + 1); }

SpritePtr AssetFile::ReadSprite(const Archive& archive) const {
  std::optional<PictureHeader> header;
  return ReadSprite(archive, header);
}

SpritePtr AssetFile::ReadSprite(const Archive& archive, std::optional<PictureHeader>& header) const {
  // The main thread reads only as much as tells the picture's size, and the worker that decodes it reads it whole:
  // reading a large picture whole took up to a millisecond of a screen's first frame.
  constexpr size_t kHeaderBytes = 8 << 10;
  if (auto read = archive.ReaderOf(path)) {
    const auto life = archive.FilesLast() ? Texture::FileLife::kLasting : Texture::FileLife::kMayChange;
    // A screen built again finds its released built-in pictures again; opening each for its header had been most of
    // their time.
    if (header && life == Texture::FileLife::kLasting) {
      return DecodeSprite(BareName(), *header, std::move(read), life, pixelsPerUnit);
    }
    auto start = archive.ReadStart(path, kHeaderBytes);
    header = start ? ReadPictureHeader(*start) : std::nullopt;
    if (start && start->size() < kHeaderBytes) return DecodeSprite(BareName(), std::move(*start), pixelsPerUnit);
    if (header) return DecodeSprite(BareName(), *header, std::move(read), life, pixelsPerUnit);
  }
  auto bytes = archive.Read(path);
  return bytes ? DecodeSprite(BareName(), std::move(*bytes), pixelsPerUnit) : nullptr;
}

}  // namespace orchard
