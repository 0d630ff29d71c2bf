// A label of shaped text.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/text/font.h"

namespace orchard {

// Its mesh has one quad per character shown, blanks and line breaks included (empty ones); an outline's quads are added
// after the modifiers ran.
class Text : public Graphic {
 public:
  std::string text;
  Font font = Font::kSans;
  float fontSize = 26;
  // Lines are 1.45 font sizes times this apart, and never less than 1.15.
  float lineSpacing = 1;
  Align align = Align::kStart;
  Align verticalAlign = Align::kCentre;  // start is the top
  bool wrap = true;
  // A paragraph's last line takes a word along from the line above rather than hold a word alone. Text being edited
  // breaks only where its lines fill, so that a word does not hop between lines as the next one is typed.
  bool evenEnds = true;
  // When above zero, the text shrinks as far as this size to fit its rectangle.
  float minFontSize = 0;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  // Understands <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and </color>.
  bool markup = false;
  // When not negative, only that many characters are shown; the lines break as for the whole text.
  int visibleCharacters = -1;

  // At the full font size: the width without wrapping, and the height at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  float LineHeight() const;

  // The characters of each line as laid out in the object's rectangle, without the blanks and line break that end it.
  std::vector<std::string> Lines() const;
  // For editing; indices count characters, and points lie in the object's own space.
  std::vector<int> LineStarts() const;
  // The line-high, zero-wide place before that character.
  Rect CaretRect(int index) const;
  int IndexAt(Vec2 point) const;

  // It does not fit its rectangle, even shrunk.
  bool Overflows() const;
  bool LacksGlyph() const;

  void BuildMesh(const Rect& rect, Mesh& mesh) override;
  void FinishMesh(Mesh& mesh) override;
  TexturePtr MainTexture() const override;

  struct Cache;

 private:
  Cache& OwnCache() const;

  mutable std::shared_ptr<Cache> cache_;
};

}  // namespace orchard
