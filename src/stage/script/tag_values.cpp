/*
 * Parses the attributes and colour fills of one tag and remembers in `malformed_` whether a value
 * that was present could not be read. The mark is never cleared, so read every value first, then
 * ask `Accept`, and only then act. The reader holds a mere view of the line, which must outlive
 * it.
 */
#include "stage/script/tag_values.h"

#include "engine/base/html_color.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "stage/script/tag_line.h"
#include "stage/timing.h"

namespace orchard {

template <typename T>
std::optional<T> TagValues::Read(std::string_view attribute, std::optional<T> (*parse)(std::string_view)) {
  const auto text = Attribute(line_, attribute);
  const std::optional<T> value = text ? parse(*text) : std::nullopt;
  // An absent attribute is no error; only text that fails to parse spoils the tag.
  malformed_ |= text && !value;
  return value;
}

std::optional<int> TagValues::Whole(std::string_view attribute) { return Read(attribute, ParseInt); }

std::optional<float> TagValues::Decimal(std::string_view attribute) { return Read(attribute, ParseFloat); }

std::optional<int> TagValues::Frames() {
  const auto milliseconds = Decimal(" time");
  return milliseconds ? std::optional(WholeFramesIn(*milliseconds)) : std::nullopt;
}

std::optional<ColourFill> TagValues::Fill(std::string_view value) {
  std::vector<std::string> items = Split(value, ',');
  if (Contains(value, "color") && Contains(value, "width") && Contains(value, "height")) {
    // Pads a short list, so that items 1, 3 and 5 exist.
    items.resize(6);
    // "color,0xFF8000,width,100,height,50" becomes "#FF8000", "100" and "50", the same three items
    // as in the short form.
    items = {ReplaceAll(items[1], "0x", "#"), items[3], items[5]};
  } else if (!value.starts_with('#') || items.size() != 3) {
    // Anything else may be a file name, so the tag is not marked as malformed.
    return std::nullopt;
  }
  const auto width = ParseInt(items[1]);
  const auto height = ParseInt(items[2]);
  if (width && height) return ColourFill{ParseHtmlColor(items[0]).value_or(kBlack), ToPoint(*width, *height)};
  malformed_ = true;
  return std::nullopt;
}

bool TagValues::Accept() const {
  if (malformed_) log::Warning("The tag {} has a malformed value and is skipped", line_);
  return !malformed_;
}

bool AsksToHide(std::string_view line) { return Contains(line, " hide") || Contains(line, " delete"); }

}  // namespace orchard
