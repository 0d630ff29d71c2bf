/*
 * Decodes a text, strips its colour tags if asked, gives each character a font and a script, and
 * shapes runs that agree in both through HarfBuzz. The result has one record for each character
 * left, at the same index. The order matters: runs are cut by the fonts and scripts already set,
 * and blanks are settled after the glyphs, so that they replace what the font gave. Icon names use
 * the same shaping call, but with ligatures on.
 */
#include "engine/text/shaping.h"

#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/base/kept_strings.h"
#include "engine/base/log.h"
#include "engine/base/unicode.h"
#include "engine/text/break_marks.h"
#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace orchard {
namespace typography {
namespace {

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

constexpr float kTabWidth = 1;
constexpr float kNarrowSpaceWidth = 0.16f;

// Leaves out 0xE000 to 0xF8FF, the private-use characters that icons are drawn with.
bool IsJapanese(char32_t c) { return (c >= 0x2E80 && c < 0xE000) || (c >= 0xF900 && c < 0xFFF0) || c >= 0x20000; }
bool IsLatinLetter(char32_t c) { return ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') || (c >= 0xC0 && c < 0x250); }
// Quotes, dashes and the ellipsis, which have both a full-width and a Latin form.
bool HasTwoForms(char32_t c) { return c >= 0x2010 && c <= 0x2026; }
bool IsLineEnd(char32_t c) { return (c >= U'\n' && c <= U'\r') || c == 0x85 || c == 0x2028 || c == 0x2029; }
// The tab and the line ends count as controls too, so `SettleBlanks` takes their glyphs away.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || IsLineEnd(c); }
bool IsNarrowSpace(char32_t c) { return c == 0x2009 || c == 0x200A || c == 0x202F; }

// Without any Japanese character, a doubled ellipsis decides: 「……!?」 reads as Japanese, "Wait……"
// does not.
bool ReadsAsJapanese(std::u32string_view characters) {
  return std::ranges::any_of(characters, IsJapanese) ||
         (characters.find(U"……") != characters.npos && std::ranges::none_of(characters, IsLatinLetter));
}

// Controls keep the wanted font, since their glyph is dropped anyway and another font would cut
// the run. When the fallback lacks the character too, the wanted font stays and `Shape` warns of
// the missing glyph.
Font FontFor(char32_t character, Font wanted) {
  if (IsControl(character) || TypefaceOf(wanted).Has(character)) return wanted;
  const bool privateUse = character >= 0xE000 && character < 0xF900;
  const Font fallback = privateUse ? Font::kIcons : Font::kSans;
  return TypefaceOf(fallback).Has(character) ? fallback : wanted;
}

Buffer ShapeRun(std::u32string_view run, Font font, bool japanese, bool ligatures) {
  Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  const int length = static_cast<int>(run.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), japanese ? HB_SCRIPT_HAN : HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer.get(), hb_language_from_string(japanese ? "ja" : "en", -1));
  // Keeps marks in clusters of their own, so that a glyph's cluster is the index of its character
  // in the run; `AssignGlyphs` relies on that.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  // Japanese keeps its even grid, so it is not kerned.
  const hb_feature_t features[] = {{HB_TAG('l', 'i', 'g', 'a'), ligatures, 0, HB_FEATURE_GLOBAL_END},
                                   {HB_TAG('k', 'e', 'r', 'n'), !japanese, 0, HB_FEATURE_GLOBAL_END}};
  hb_shape(TypefaceOf(font).shaper, buffer.get(), features, std::size(features));
  return buffer;
}

// `shaped` points at the run's first record, whose font and script stand for the whole run.
// Ligatures are off, so that letters keep glyphs of their own.
void AssignGlyphs(std::u32string_view run, ShapedCharacter* shaped) {
  const Buffer buffer = ShapeRun(run, shaped->font, shaped->japanese, false);
  // A float, so that the divisions below keep their fraction: an advance of 500 units in a font of
  // 1000 gives 0.5 em.
  const float em = TypefaceOf(shaped->font).unitsPerEm;
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    ShapedCharacter& character = shaped[glyphs[i].cluster];
    // Where one character yields several glyphs, their advances add up, but only the first glyph
    // and its offset are kept.
    character.advance += positions[i].x_advance / em;
    if (character.glyph) continue;
    character.glyph = glyphs[i].codepoint;
    character.offset = {positions[i].x_offset / em, positions[i].y_offset / em};
  }
}

// A plain space keeps the font's advance, while controls and narrow spaces get fixed ones. Narrow
// spaces lose their glyph but are not `blank`, so they still take room at the end of a line.
void SettleBlanks(char32_t code, ShapedCharacter& character) {
  character.blank = code == U' ' || IsControl(code);
  if (IsControl(code)) character.advance = code == U'\t' ? kTabWidth : 0;
  if (IsNarrowSpace(code)) character.advance = kNarrowSpaceWidth;
  if (character.blank || IsNarrowSpace(code)) character.glyph.reset();
}

void WarnOnce(std::string warning) {
  static std::set<std::string> given;
  if (const auto [entry, isNew] = given.insert(std::move(warning)); isNew) log::Warning("{}", *entry);
}

}  // namespace

ShapedText Shape(std::string_view text, Font font, bool markup) {
  if (!IsValidUtf8(text)) WarnOnce("A label holds invalid UTF-8");
  std::u32string characters = ToUtf32(text);
  // Both ways give one entry for each character left, so `colors` shares its index with
  // `characters`.
  const auto colors = markup ? StripMarkup(characters) : std::vector<std::optional<Color>>(characters.size());
  // Also reached by a text of nothing but tags. The run loop below needs at least one character.
  if (characters.empty()) return {};
  const bool japanese = ReadsAsJapanese(characters);

  ShapedText shaped(characters.size());
  for (size_t i = 0; i < shaped.size(); ++i) {
    const char32_t code = characters[i];
    // Keeps the apostrophe of "don’t" Latin within a Japanese text, where other quotes take the
    // full-width form.
    const bool apostrophe = code == U'’' && i > 0 && IsLatinLetter(characters[i - 1]);
    shaped[i].font = FontFor(code, font);
    shaped[i].japanese = IsJapanese(code) || (japanese && HasTwoForms(code) && !apostrophe);
    shaped[i].hangs = std::u32string_view(U"、。，．」』").find(code) != std::u32string_view::npos;
    shaped[i].color = colors[i];
  }
  // `end` runs ahead until the font or script changes or the text ends. With three Latin
  // characters and then two Japanese ones, it shapes 0 to 3, then 3 to 5, and stops as `first`
  // reaches 5.
  for (size_t first = 0, end = 1; first < shaped.size(); ++end) {
    if (end < shaped.size() && shaped[end].font == shaped[first].font &&
        shaped[end].japanese == shaped[first].japanese) {
      continue;
    }
    AssignGlyphs(std::u32string_view(characters).substr(first, end - first), &shaped[first]);
    first = end;
  }
  for (size_t i = 0; i < shaped.size(); ++i) {
    SettleBlanks(characters[i], shaped[i]);
    // Checked after settling, so a control character that the font lacks raises no warning.
    if (shaped[i].glyph == kMissingGlyph) WarnOnce(fmt::format("No font has U+{:04X}", uint32_t{characters[i]}));
  }
  MarkBreaks(characters, japanese, shaped);
  return shaped;
}

}  // namespace typography

// The icon font draws a name as one ligature; the private-use character of that glyph is the icon's text.
std::string IconText(std::string_view name) {
  // Built once, on the first call. Where two characters share a glyph, `emplace` keeps the lower
  // one.
  static const auto characterOfGlyph = [] {
    std::map<hb_codepoint_t, char32_t> characters;
    for (char32_t character = 0xE000; character < 0xF900; ++character) {
      hb_codepoint_t glyph = 0;
      if (hb_font_get_nominal_glyph(typography::TypefaceOf(Font::kIcons).shaper, character, &glyph)) {
        characters.emplace(glyph, character);
      }
    }
    return characters;
  }();
  // Finding the ligature costs a tenth of a millisecond, and the game asks for few names, many times over.
  static KeptStrings known(512);
  return known.Get(name, [&]() -> std::string {
    const auto buffer = typography::ShapeRun(ToUtf32(name), Font::kIcons, false, true);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // A name that is no ligature mostly comes out as several glyphs, so anything but a single
    // glyph counts as unknown.
    const auto found = count == 1 ? characterOfGlyph.find(glyphs->codepoint) : characterOfGlyph.end();
    return found == characterOfGlyph.end() ? "" : ToUtf8(found->second);
  });
}

}  // namespace orchard
