/*
 * Builds text objects in the kit's lettering. Label does the common work: it makes the child,
 * gives it words and look, and adds a Translator when the words are a caption. Paragraph and Icon
 * call Label and then override its sizing, while Outlined changes a finished text.
 */
#include "ui/kit/labels.h"

#include "engine/text/shaping.h"
#include "engine/toolkit/layout.h"

namespace orchard::kit {
namespace {

constexpr float kSmallestShare = 0.7f;

// Translates a label again when the language changes, unless a screen has written something else into it.
class Translator : public Component {
 public:
  Translator(Text& label, const Caption& caption) : label_(label), caption_(caption), shown_(label.text) {}

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    // The exchange records the new language while comparing, so a change is handled once. OnEnable
    // runs the same check for a change that came while this was disabled.
    if (std::exchange(language_, Config::languageType) == Config::languageType) return;
    if (label_->text == shown_) label_->text = shown_ = caption_.Now();
  }

  Handle<Text> label_;
  Caption caption_;
  std::string shown_;
  int language_ = Config::languageType;
};

}  // namespace

Text& Label(Object& parent, std::string name, const Words& words, const Placement& place, const Style& style) {
  Text& label = parent.AddChild(std::move(name), place).Add<Text>();
  label.text = words.caption ? words.caption->Now() : words.text;
  label.font = style.font;
  label.fontSize = style.size;
  label.minFontSize = style.size * kSmallestShare;
  label.color = style.color;
  label.align = style.align;
  label.verticalAlign = style.verticalAlign;
  // Added after the text is set, because the constructor takes the label's present text as the one
  // to watch.
  if (words.caption) label.Owner().Add<Translator>(label, *words.caption);
  return label;
}

Text& Paragraph(Object& parent, std::string name, const Words& words, const Style& style) {
  Text& label = Label(parent, std::move(name), words, at::Top(0, style.size), style.Top());
  label.minFontSize = 0;
  label.Owner().Add<SizeFitter>();
  return label;
}

Text& Icon(Object& parent, std::string name, std::string_view icon, const Placement& place, Color color) {
  Text& label = Label(parent, std::move(name), IconText(icon), place, {Font::kIcons, 0, color, Align::kCentre});
  // The size 0 above is a placeholder, since the height can be read only once the object exists.
  label.fontSize = label.Owner().ActualSize().y;
  label.wrap = false;
  return label;
}

Text& Outlined(Text& label, Color outline) {
  label.outlineColor = outline;
  // Measured at this call, so the font size has to be set first; 36 gives 3.
  label.outlineWidth = label.fontSize / 12;
  return label;
}

}  // namespace orchard::kit
