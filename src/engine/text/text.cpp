/*
 * Draws a label and answers questions about its layout from one cache, filled on demand in stages:
 * text to shaping, shaping to lines in a frame, lines to glyph quads. Each stage is kept until
 * what it depends on changes, so the public fields may be set freely between calls. BuildMesh has
 * to run before FinishMesh and MainTexture, which read the last quads as they are.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/unicode.h"
#include "engine/graphics/density.h"
#include "engine/text/markup.h"
#include "engine/text/shared_shaping.h"
#include "engine/text/typesetting.h"

namespace orchard {
namespace {

constexpr float kUsualPitch = 1.45f;
constexpr float kTightestPitch = 1.15f;
constexpr size_t kQuad = 6;

float LinePitch(const Text& label) { return std::max(kUsualPitch * label.lineSpacing, kTightestPitch); }

// A value that is worked out again only when what it depends on has changed.
template <typename Key, typename Value>
class Memo {
 public:
  template <typename Make>
  const Value& Get(const Key& key, Make make) {
    if (key_ != key) {
      value_ = make();
      key_ = key;
    }
    return value_;
  }
  const Value& Latest() const { return value_; }
  // Drops only the key: Latest still returns the old value until the next Get makes a new one.
  void Forget() { key_.reset(); }

 private:
  std::optional<Key> key_;
  Value value_{};
};

}  // namespace

// Everything here follows from one text, font and markup flag.
struct Text::Cache {
  std::string source;
  Font font;
  bool markup;
  // Its initialiser reads the three members above, so they have to stay declared before it.
  std::shared_ptr<const typography::Shaping> shaping = typography::SharedShape(source, font, markup);
  const typography::ShapedText& Shaped() const { return shaping->shaped; }
  Memo<float, size_t> lineCount;
  Memo<typography::Frame, typography::Block> block;
  Memo<std::tuple<typography::Frame, float, float>, typography::GlyphQuads> quads;

  const typography::Block& BlockIn(const Rect& rect, const Text& label) {
    // Whatever typesetting reads from the label has to be in the frame, or a change to it would
    // leave a stale block.
    const typography::Frame frame{rect,        label.fontSize,      label.minFontSize, LinePitch(label),
                                  label.align, label.verticalAlign, label.wrap,        label.evenEnds};
    return block.Get(frame, [&] { return typography::Typeset(Shaped(), frame); });
  }
};

Text::Cache& Text::OwnCache() const {
  if (!cache_ || cache_->source != text || cache_->font != font || cache_->markup != markup) {
    cache_ = std::make_shared<Cache>(text, font, markup);
  } else if (cache_.use_count() > 1) {
    // Copied labels share a cache. One still shared is copied before use, so that two labels in
    // different rectangles don't keep replacing each other's block.
    cache_ = std::make_shared<Cache>(*cache_);
  }
  return *cache_;
}

float Text::PreferredWidth() const { return OwnCache().shaping->unwrappedWidth * fontSize; }

float Text::PreferredHeight() const {
  Cache& cache = OwnCache();
  // In ems, as line breaking measures: 260 units at size 26 give 10. Zero stands for no wrapping.
  const float limit = wrap ? Owner().ActualSize().x / fontSize : 0;
  return LineHeight() *
         cache.lineCount.Get(limit, [&] { return typography::BreakLines(cache.Shaped(), limit).lines.size(); });
}

float Text::LineHeight() const { return fontSize * LinePitch(*this); }

std::vector<std::string> Text::Lines() const {
  // Line indices count shaped characters, so the tags have to go from this copy too before it is
  // cut.
  std::u32string characters = ToUtf32(text);
  if (markup) typography::StripMarkup(characters);
  Cache& cache = OwnCache();
  const typography::ShapedText& shaped = cache.Shaped();
  std::vector<std::string> lines;
  for (const typography::Line& line : cache.BlockIn(Owner().LocalRect(), *this).lines) {
    int end = line.end;
    while (end > line.first && shaped[end - 1].blank) --end;
    lines.push_back(ToUtf8(std::u32string_view(characters).substr(line.first, end - line.first)));
  }
  return lines;
}

std::vector<int> Text::LineStarts() const {
  std::vector<int> starts;
  for (const typography::Line& line : OwnCache().BlockIn(Owner().LocalRect(), *this).lines)
    starts.push_back(line.first);
  return starts;
}

Rect Text::CaretRect(int index) const {
  Cache& cache = OwnCache();
  const typography::Block& block = cache.BlockIn(Owner().LocalRect(), *this);
  index = std::clamp(index, 0, static_cast<int>(cache.Shaped().size()));
  // The last line that starts at or before the index. With starts 0, 5 and 9, index 5 gives row 1,
  // so the caret stands at the start of that line and not at the end of the one above.
  const size_t row =
      std::ranges::upper_bound(block.lines, index, {}, &typography::Line::first) - block.lines.begin() - 1;
  Vec2 top = block.LineOrigin(row);
  for (int i = block.lines[row].first; i < index; ++i) top.x += cache.Shaped()[i].advance * block.fontSize;
  return {top - Vec2{0, block.LineHeight()}, top};
}

int Text::IndexAt(Vec2 point) const {
  Cache& cache = OwnCache();
  const typography::Block& block = cache.BlockIn(Owner().LocalRect(), *this);
  size_t row = 0;
  while (row + 1 < block.lines.size() && point.y < block.LineOrigin(row + 1).y) ++row;
  const typography::Line& line = block.lines[row];
  // The place after a line's last character belongs to the next line.
  const int last = row + 1 < block.lines.size() ? line.end - 1 : line.end;
  float x = block.LineOrigin(row).x;
  for (int i = line.first; i < last; ++i) {
    const float advance = cache.Shaped()[i].advance * block.fontSize;
    // Past the middle of a character the caret goes after it: with an advance of 10, 4 gives this
    // index and 6 the next.
    if (point.x < x + advance / 2) return i;
    x += advance;
  }
  return last;
}

bool Text::Overflows() const { return OwnCache().BlockIn(Owner().LocalRect(), *this).overflows; }

bool Text::LacksGlyph() const {
  return std::ranges::any_of(OwnCache().Shaped(),
                             [](const auto& shaped) { return shaped.glyph == typography::kMissingGlyph; });
}

void Text::BuildMesh(const Rect& rect, Mesh& mesh) {
  if (text.empty() || !(fontSize > 0)) return;
  Cache& cache = OwnCache();
  const typography::Block& block = cache.BlockIn(rect, *this);
  const auto& quads = cache.quads.Get({block.frame, render::meshDensity, outlineWidth}, [&] {
    return typography::PlaceGlyphs(cache.Shaped(), block, render::meshDensity, outlineWidth);
  });
  // The value stays for this mesh and for FinishMesh; without its key the next BuildMesh places
  // the glyphs again.
  if (quads.drawing) cache.quads.Forget();
  const int shown =
      visibleCharacters < 0 ? std::ssize(quads.fills) : std::min<int>(visibleCharacters, std::ssize(quads.fills));
  mesh.reserve(mesh.size() + kQuad * shown);
  for (int i = 0; i < shown; ++i) {
    // Only markup colours characters, and the shaped text is left unread without it.
    const std::optional<Color> marked = cache.markup ? cache.Shaped()[i].color : std::nullopt;
    // A marked colour keeps its own red, green and blue but fades with the label: 0.5 under 0.5
    // gives 0.25.
    AddQuad(mesh, quads.fills[i].where, quads.fills[i].uv, marked ? marked->WithAlpha(marked->a * color.a) : color);
  }
}

// Each outline follows its character wherever a modifier has moved it, and lies under all of them.
void Text::FinishMesh(Mesh& mesh) {
  if (mesh.empty() || !cache_) return;
  const typography::GlyphQuads& quads = cache_->quads.Latest();
  Mesh outlines;
  // Outlines match fills by position, so modifiers have to keep the order and six vertices per
  // quad. A partly shown text ends the loop early.
  for (size_t i = 0; i < quads.outlines.size() && (i + 1) * kQuad <= mesh.size(); ++i) {
    const Rect& built = quads.fills[i].where;
    // Blanks have no size, and the divisions below would be by zero.
    if (built.Empty()) continue;
    const Vertex* moved = &mesh[i * kQuad];
    // Vertices 0, 4 and 1 give the moved corner, width and height; dividing by the built size
    // yields the map from built to moved places.
    Affine move{(moved[4].position - moved[0].position) / built.Size().x,
                (moved[1].position - moved[0].position) / built.Size().y};
    move.origin = moved[0].position - move.Direction(built.min);
    AddQuad(outlines, quads.outlines[i].where, quads.outlines[i].uv, outlineColor * kWhite.WithAlpha(moved->color.a));
    for (auto vertex = outlines.end() - kQuad; vertex != outlines.end(); ++vertex)
      vertex->position = move * vertex->position;
  }
  // Earlier vertices are drawn first, hence the front. The fills no longer start at index 0
  // afterwards, so this works once per built mesh.
  mesh.insert(mesh.begin(), outlines.begin(), outlines.end());
}

TexturePtr Text::MainTexture() const { return cache_ ? cache_->quads.Latest().texture : nullptr; }

}  // namespace orchard
