#include "engine/text/glyph_drawing.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/frame_time.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/list_builder.h"
#include "engine/text/typeface.h"

namespace orchard::typography {
namespace {

// Glyphs drawn but not taken for a second are dropped once this many wait, in case their labels are gone; the
// glyphs of a label that is still held for them are taken within a frame or two.
constexpr size_t kMostWaiting = 2048;
constexpr int64_t kForgottenAfterFrames = 60;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// One set of faces serves every thread, one thread at a time: a face of its own for each worker would cost memory for
// no gain, since glyphs are small jobs.
std::mutex freeType;

FT_Library Library() {
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  return library;
}

// Null when the font cannot be read or set at that size. Setting a size is work of its own, so it is done only when the
// size changes.
FT_Face FaceOf(Font font, std::string_view bytes, int size) {
  static std::array<FT_Face, kFontCount> faces{};
  static std::array<int, kFontCount> sizes = [] {
    std::array<int, kFontCount> none{};
    none.fill(-1);
    return none;
  }();
  FT_Face& face = faces[static_cast<size_t>(font)];
  int& current = sizes[static_cast<size_t>(font)];
  if (!face) FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face);
  if (face && current != size) current = FT_Set_Char_Size(face, 0, size, 72, 72) ? -1 : size;
  return face && current == size ? face : nullptr;
}

void Widen(FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return;
  FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

// Holding the lock.
DrawnGlyph Draw(const GlyphKey& key, std::string_view font) {
  FT_Face face = FaceOf(key.font, font, key.size);
  FT_Glyph outline = nullptr;
  // Light hinting sharpens horizontal strokes and leaves the widths alone.
  const int hinting = key.font == Font::kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  if (!face || FT_Load_Glyph(face, key.glyph, hinting | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &outline)) {
    return {};
  }
  if (key.outline > 0) Widen(outline, key.outline);
  FT_Vector shift{key.shift, 0};
  const bool failed = FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, &shift, true);
  const Glyph glyph(outline, FT_Done_Glyph);
  const auto* drawn = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
  if (failed || drawn->bitmap.width == 0) return {};
  const FT_Bitmap& bitmap = drawn->bitmap;
  DrawnGlyph result{drawn->left, drawn->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  result.coverage.resize(static_cast<size_t>(result.width) * result.rows);
  for (int row = 0; row < result.rows; ++row) {
    std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, result.width,
                &result.coverage[static_cast<size_t>(row) * result.width]);
  }
  return result;
}

// The glyphs of one job, each written by the worker and taken on the main thread once the job is done.
struct Batch {
  std::vector<GlyphKey> keys;
  std::vector<std::string_view> fonts;
  std::vector<DrawnGlyph> drawn;
  decoding::JobPtr job;
};

struct Waiting {
  std::shared_ptr<Batch> batch;
  size_t index;
  int64_t since = frame::Count();
};

std::unordered_map<GlyphKey, Waiting, GlyphKeyHash>& Drawings() {
  static std::unordered_map<GlyphKey, Waiting, GlyphKeyHash> drawings;
  return drawings;
}

void DropForgotten() {
  auto& drawings = Drawings();
  if (drawings.size() < kMostWaiting) return;
  std::erase_if(drawings, [now = frame::Count()](const auto& entry) {
    const Waiting& waiting = entry.second;
    return now - waiting.since > kForgottenAfterFrames && decoding::IsDone(*waiting.batch->job);
  });
}

}  // namespace

size_t GlyphKeyHash::operator()(const GlyphKey& key) const {
  size_t hash = static_cast<size_t>(key.font);
  for (const int part : {static_cast<int>(key.glyph), key.size, key.shift, key.outline}) {
    hash = hash * 0x9E3779B97F4A7C15 + static_cast<uint32_t>(part);
  }
  return hash ^ (hash >> 29);
}

void StartDrawing(std::span<const GlyphKey> keys) {
  auto& drawings = Drawings();
  DropForgotten();
  auto batch = std::make_shared<Batch>();
  for (const GlyphKey& key : keys) {
    const auto [entry, isNew] = drawings.try_emplace(key, Waiting{batch, batch->keys.size()});
    if (!isNew) continue;
    batch->keys.push_back(key);
    // The faces are opened on this thread, which shapes text with them first.
    batch->fonts.push_back(TypefaceOf(key.font).bytes);
  }
  if (batch->keys.empty()) return;
  batch->drawn.resize(batch->keys.size());
  batch->job = decoding::Start([weak = std::weak_ptr(batch)] {
    const std::shared_ptr<Batch> batch = weak.lock();
    if (!batch) return;
    const std::lock_guard lock(freeType);
    for (size_t i = 0; i < batch->keys.size(); ++i) batch->drawn[i] = Draw(batch->keys[i], batch->fonts[i]);
  });
  // The frame is waiting for it, and pictures asked for in advance are not.
  decoding::Hurry(batch->job);
}

std::optional<DrawnGlyph> TakeDrawn(const GlyphKey& key) {
  auto& drawings = Drawings();
  auto waiting = drawings.find(key);
  if (waiting == drawings.end()) {
    StartDrawing(std::span(&key, 1));
    waiting = drawings.find(key);
  }
  const std::shared_ptr<Batch> batch = waiting->second.batch;
  const size_t index = waiting->second.index;
  if (!decoding::IsDone(*batch->job)) {
    if (render::holding.allowed) {
      ++render::holding.undecoded;
      return std::nullopt;
    }
    decoding::Await(*batch->job);
  }
  drawings.erase(waiting);
  return std::move(batch->drawn[index]);
}

}  // namespace orchard::typography
