#include "engine/text/typesetting.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_page.h"
#include "engine/text/typeface.h"

namespace orchard::typography {
namespace {

constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 1;
// Larger glyphs are magnified.
constexpr float kLargestPixelSize = 384;
// Latin letters are placed to a fraction of a pixel, to keep their spacing even.
constexpr float kLatinShifts = 4;

float Share(Align align) { return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5f : 1; }

int To64ths(float pixels) { return static_cast<int>(std::lround(pixels * 64)); }

// A glyph to place, or a character without one.
struct Wanted {
  std::optional<GlyphKey> key;
  Vec2 origin;
};

// Fills `quads` as far as the page has room; says whether it had enough.
bool PlaceOnPage(const ShapedText& shaped, const Block& block, float density, float outlineWidth, GlyphPage& page,
                 GlyphQuads& quads) {
  std::vector<Wanted> fills;
  std::vector<Wanted> outlines;
  std::vector<GlyphKey> keys;
  const float em = block.fontSize * density;
  for (size_t row = 0; row < block.lines.size(); ++row) {
    Vec2 pen = (block.LineOrigin(row) - Vec2{0, block.LineHeight() / 2}) * density;
    for (int i = block.lines[row].first; i < block.lines[row].end; ++i) {
      const ShapedCharacter& character = shaped[i];
      const Vec2 exact = pen + (character.offset - Vec2{0, TypefaceOf(character.font).middle}) * em;
      const float shifts = character.japanese || character.font == Font::kIcons ? 1 : kLatinShifts;
      const float x = std::round(exact.x * shifts) / shifts;
      const Vec2 origin{std::floor(x), std::round(exact.y)};
      const auto want = [&](std::vector<Wanted>& into, float outline) {
        std::optional<GlyphKey> key;
        if (character.glyph) {
          key = {character.font, *character.glyph, To64ths(em), To64ths(x - origin.x), To64ths(outline)};
          keys.push_back(*key);
        }
        into.push_back({key, origin});
      };
      want(fills, 0);
      if (outlineWidth > 0) want(outlines, outlineWidth * density);
      pen.x += character.advance * em;
    }
  }
  page.Want(keys);

  quads = {.texture = page.GetTexture()};
  bool complete = true;
  const auto place = [&](const Wanted& wanted) {
    std::optional picture = GlyphPicture{};
    if (wanted.key) picture = page.Find(*wanted.key);
    complete &= picture.has_value();
    const GlyphPicture found = picture.value_or(GlyphPicture{});
    quads.drawing |= found.drawing;
    return GlyphQuad{{(wanted.origin + found.pixels.min) / density, (wanted.origin + found.pixels.max) / density},
                     found.uv};
  };
  for (const Wanted& fill : fills) quads.fills.push_back(place(fill));
  for (const Wanted& outline : outlines) quads.outlines.push_back(place(outline));
  return complete;
}

}  // namespace

Vec2 Block::LineOrigin(size_t line) const {
  const Vec2 spare = frame.rect.Size() - Vec2{lines[line].width * fontSize, LineHeight() * lines.size()};
  return {frame.rect.min.x + spare.x * Share(frame.align),
          frame.rect.max.y - spare.y * Share(frame.verticalAlign) - LineHeight() * line};
}

Block Typeset(const ShapedText& shaped, const Frame& frame) {
  const Vec2 room = frame.rect.Size();
  const float smallest = frame.minFontSize > 0 ? frame.minFontSize : frame.fontSize;
  // A word too long for a line even at the smallest size is broken at the largest size that fits.
  std::optional<Block> largestThatFits;
  for (float size = frame.fontSize;; size = std::max(size - kShrinkStep, smallest)) {
    Lines broken = BreakLines(shaped, frame.wrap ? room.x / size : 0, frame.evenEnds);
    // The space above the first line and below the last may stick out.
    const float height = size * (1 + frame.linePitch * (broken.lines.size() - 1));
    const bool overflows = !shaped.empty() && (broken.widest * size > room.x + kSlack || height > room.y + kSlack);
    if (!overflows && !broken.splitsWord) return {frame, size, std::move(broken.lines), false};
    if (!(size > smallest)) return largestThatFits.value_or(Block{frame, size, std::move(broken.lines), overflows});
    if (!overflows && !largestThatFits) largestThatFits = Block{frame, size, std::move(broken.lines), false};
  }
}

GlyphQuads PlaceGlyphs(const ShapedText& shaped, const Block& block, float density, float outlineWidth) {
  static std::optional<GlyphPage> page;
  density = std::min(density, kLargestPixelSize / block.fontSize);
  GlyphQuads quads;
  if (page && PlaceOnPage(shaped, block, density, outlineWidth, *page, quads)) return quads;
  // A label has one texture, so it starts over on a new page: a larger one if it fills a page by itself.
  for (int side = GlyphPage::kUsualSide; side <= GlyphPage::kLargestSide; side *= 2) {
    if (PlaceOnPage(shaped, block, density, outlineWidth, page.emplace(side), quads)) break;
  }
  return quads;
}

}  // namespace orchard::typography
