// Glyphs are drawn by the picture decoding workers, so that the first showing of a label costs its frame only the
// placing of them.
#pragma once

#include <optional>
#include <span>

#include "engine/text/glyph_raster.h"

namespace orchard::typography {

// Starts one job for those of `keys` that are neither drawn nor under way.
void StartDrawing(std::span<const GlyphKey> keys);

// Takes the glyph, drawing it first when nothing has begun it. While a worker is still on it, a frame that may be held
// is held for it and nothing is returned; otherwise this waits.
std::optional<DrawnGlyph> TakeDrawn(const GlyphKey& key);

}  // namespace orchard::typography
