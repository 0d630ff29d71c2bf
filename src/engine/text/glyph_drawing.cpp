#include "engine/text/glyph_drawing.h"

#include <memory>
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
    for (size_t i = 0; i < batch->keys.size(); ++i) batch->drawn[i] = Rasterise(batch->keys[i], batch->fonts[i]);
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
