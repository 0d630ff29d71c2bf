// Bytes written as text, and read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orchard::encoding {

std::string ToBase64(std::string_view bytes);
// Absent unless the text is exactly what `ToBase64` makes of some bytes.
std::optional<std::string> FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);

}  // namespace orchard::encoding
