/*
 * Both directions add one fixed distance to each UTF-16 unit and differ only in its sign.
 */
#include "ui/utilities/string_width_converter.h"

#include "engine/base/unicode.h"

namespace orchard::StringWidthConverter {
namespace {

std::string Shifted(std::string_view text, int distance) {
  std::u32string shifted;
  // "A" is 0x41 and becomes 0xFF21; the negative distance takes 0xFF21 back to 0x41.
  for (const char16_t unit : ToUtf16(text)) shifted += static_cast<char16_t>(unit + distance);
  return ToUtf8(shifted);
}

}  // namespace

std::string ConvertToFullWidth(std::string_view halfWidthStr) { return Shifted(halfWidthStr, ConvertionConstant); }
std::string ConvertToHalfWidth(std::string_view fullWidthStr) { return Shifted(fullWidthStr, -ConvertionConstant); }

}  // namespace orchard::StringWidthConverter
