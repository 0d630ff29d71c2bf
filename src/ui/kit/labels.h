// Texts and icons.
#pragma once

#include "core/language.h"
#include "ui/kit/theme.h"

namespace orchard::kit {

// What a label says: a caption, which follows the language, or a plain text.
struct Words {
  Words() = default;
  Words(const Caption& translated) : caption(translated) {}
  Words(std::string plain) : text(std::move(plain)) {}
  Words(const char* plain) : text(plain) {}

  std::optional<Caption> caption;
  std::string text;
};

// Wraps, and shrinks somewhat when it would not fit.
Text& Label(Object& parent, std::string name, const Words& words, const Placement& place, const Style& style = kBody);
// Grows to the height of its text; for lists and columns.
Text& Paragraph(Object& parent, std::string name, const Words& words, const Style& style = kBody);
// `icon` is a name in the icon font, such as "favorite". It is as large as its rectangle is high.
Text& Icon(Object& parent, std::string name, std::string_view icon, const Placement& place, Color color = kInk);
// Keeps a label readable on a picture.
Text& Outlined(Text& label, Color outline = kInk);

}  // namespace orchard::kit
