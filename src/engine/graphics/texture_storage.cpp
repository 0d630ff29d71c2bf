#include "engine/graphics/texture_storage.h"

#include <atomic>
#include <utility>

namespace orchard {
namespace {

std::atomic<int> liveCount;
std::atomic<uint64_t> lastId;
// Textures in static variables still report here while the program ends.
[[clang::no_destroy]] std::vector<unsigned> abandoned;

bool IsOpaque(const Bitmap& bitmap) {
  for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) {
    if (bitmap.rgba[alpha] != 255) return false;
  }
  return !bitmap.rgba.empty();
}

}  // namespace

Texture::Texture(Vec2 size, Filter filter)
    : storage_(std::make_unique<Storage>(
          Storage{.kind = Storage::Kind::kTarget, .id = ++lastId, .size = size, .filter = filter})) {
  ++liveCount;
}

Texture::Texture(Bitmap bitmap, Filter filter)
    : Texture(Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, filter) {
  bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  storage_->kind = Storage::Kind::kPicture;
  storage_->area = storage_->stale = {0, 0, bitmap.width, bitmap.height};
  storage_->opaque = IsOpaque(bitmap);
  storage_->bitmap = std::move(bitmap);
}

Texture::~Texture() {
  if (storage_->deviceName) abandoned.push_back(storage_->deviceName);
  --liveCount;
}

Vec2 Texture::Size() const { return storage_->size; }

int Texture::LiveCount() { return liveCount; }

std::vector<unsigned> render::TakeAbandonedTextures() { return std::exchange(abandoned, {}); }

}  // namespace orchard
