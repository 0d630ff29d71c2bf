// Turns digits and Latin letters into their full-width forms and back.
#pragma once

#include <string>
#include <string_view>

// Every character is shifted, so give these nothing but printable ASCII and its full-width forms.
namespace orchard::StringWidthConverter {

constexpr int ConvertionConstant = 0xFEE0;

std::string ConvertToFullWidth(std::string_view halfWidthStr);
std::string ConvertToHalfWidth(std::string_view fullWidthStr);

}  // namespace orchard::StringWidthConverter
