#include "engine/graphics/texture_storage.h"

#include <atomic>
#include <utility>

#include "engine/base/frame_time.h"
#include "engine/base/log.h"

namespace orchard {

// What a worker makes of a picture's bytes; it is the worker's alone until its job is done.
struct DecodedPicture {
  std::string bytes;
  Texture::Reader read;          // for bytes that are not here yet
  Texture::Painter paint;        // for pixels made without any bytes
  std::optional<Bitmap> bitmap;  // absent when the body is broken
  bool opaque = false;

  void Decode() {
    if (read) bytes = std::exchange(read, {})().value_or("");
    bitmap = paint ? std::exchange(paint, {})() : DecodeBitmap(bytes);
    opaque = bitmap && bitmap->IsOpaque();
    bytes = {};
  }
};

namespace {

// What a picture that dies before its upload leaves, for a worker to free.
struct Pixels {
  std::vector<uint8_t> rgba;
  std::shared_ptr<DecodedPicture> decoded;
};

// Ten seconds: the pictures shown on the road wait at most a fifth of a second between their decode and their upload.
constexpr int64_t kIdleFrames = 600;

// Smaller pictures cost little to keep, and each given back would hold up the frame that shows it again.
bool WorthReleasing(const render::Box& area) {
  constexpr size_t kLeastBytes = 1 << 20;
  return static_cast<size_t>(area.Width()) * area.Height() * 4 >= kLeastBytes;
}

std::atomic<int> liveCount;
std::atomic<uint64_t> lastId;
// Textures in static variables still report here while the program ends.
[[clang::no_destroy]] std::vector<unsigned> abandoned;
// The pictures with a `reread`, until they are shown.
[[clang::no_destroy]] std::vector<Texture::Storage*> unshown;

void StartDecoding(Texture::Storage& texture, DecodedPicture picture) {
  texture.decoded = std::make_shared<DecodedPicture>(std::move(picture));
  texture.decoding = decoding::Start([picture = texture.decoded] { picture->Decode(); });
}

// Notes that something needs the pixels, and has them decoded again if they were given back.
void Ask(Texture::Storage& texture) {
  texture.askedAt = frame::Count();
  if (std::exchange(texture.released, false)) StartDecoding(texture, DecodedPicture{.read = texture.reread});
}

void Adopt(Texture::Storage& texture) {
  DecodedPicture picture = std::move(*texture.decoded);
  texture.decoding.reset();
  texture.decoded.reset();
  const render::Box area = texture.area;
  if (picture.bitmap && picture.bitmap->width == area.Width() && picture.bitmap->height == area.Height() &&
      picture.bitmap->rgba.size() == static_cast<size_t>(area.Width()) * area.Height() * 4) {
    texture.bitmap = std::move(*picture.bitmap);
    texture.opaque = picture.opaque;
    return;
  }
  log::Warning("The picture \"{}\" is damaged", texture.name);
  texture.area = texture.stale = {0, 0, 1, 1};
  texture.bitmap = Bitmap{1, 1, std::vector<uint8_t>(4)};
  texture.opaque = false;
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
  storage_->opaque = bitmap.IsOpaque();
  storage_->bitmap = std::move(bitmap);
}

Texture::Texture(const PictureHeader& header, std::string bytes, std::string name, Filter filter)
    : Texture(header, DecodedPicture{.bytes = std::move(bytes)}, std::move(name), filter) {}

Texture::Texture(const PictureHeader& header, Reader read, FileLife life, std::string name, Filter filter)
    : Texture(header, DecodedPicture{.read = read}, std::move(name), filter) {
  if (life != FileLife::kLasting || !WorthReleasing(storage_->area)) return;
  storage_->reread = std::move(read);
  unshown.push_back(storage_.get());
}

Texture::Texture(int width, int height, Painter paint, std::string name, Filter filter)
    : Texture({.width = width, .height = height}, DecodedPicture{.paint = std::move(paint)}, std::move(name), filter) {}

Texture::Texture(const PictureHeader& header, DecodedPicture picture, std::string name, Filter filter)
    : Texture(Vec2{static_cast<float>(header.width), static_cast<float>(header.height)}, filter) {
  storage_->kind = Storage::Kind::kPicture;
  storage_->area = storage_->stale = {0, 0, header.width, header.height};
  storage_->opaque = header.opaque;
  storage_->name = std::move(name);
  storage_->askedAt = frame::Count();
  StartDecoding(*storage_, std::move(picture));
}

Texture::~Texture() {
  if (storage_->deviceName) abandoned.push_back(storage_->deviceName);
  if (storage_->reread) std::erase(unshown, storage_.get());
  --liveCount;
  if (!storage_->bitmap.rgba.empty() || storage_->decoded) {
    decoding::Free(std::make_shared<Pixels>(std::move(storage_->bitmap.rgba), std::move(storage_->decoded)));
  }
}

Vec2 Texture::Size() const { return storage_->size; }

bool Texture::Ready() const { return render::TakeDecoded(*storage_); }

int Texture::LiveCount() { return liveCount; }

bool render::TakeDecoded(Texture::Storage& texture) {
  Ask(texture);
  if (!texture.decoding) return true;
  if (!decoding::IsDone(*texture.decoding)) {
    decoding::Hurry(texture.decoding);
    return false;
  }
  Adopt(texture);
  return true;
}

void render::AwaitDecoded(Texture::Storage& texture) {
  Ask(texture);
  if (!texture.decoding) return;
  decoding::Await(*texture.decoding);
  Adopt(texture);
}

std::vector<unsigned> render::TakeAbandonedTextures() { return std::exchange(abandoned, {}); }

void render::ReleaseIdlePictures() {
  const int64_t now = frame::Count();
  std::erase_if(unshown, [now](Texture::Storage* texture) {
    // Shown, or left a clear pixel by a broken body: its file is not needed any more.
    if (texture->deviceName || !WorthReleasing(texture->area)) {
      texture->reread = {};
      return true;
    }
    const bool busy = texture->decoding && !decoding::IsDone(*texture->decoding);
    if (texture->released || busy || now - texture->askedAt < kIdleFrames) return false;
    decoding::Free(std::make_shared<Pixels>(std::move(texture->bitmap.rgba), std::move(texture->decoded)));
    texture->bitmap = {};
    texture->decoding.reset();
    texture->released = true;
    return false;
  });
}

}  // namespace orchard
