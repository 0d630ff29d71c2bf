// Escaping for URLs, and the decision whether an outside URL may be opened.
#pragma once

#include <string>
#include <string_view>

namespace orchard::url {

// For one value: escapes every byte but letters, digits and "-._~".
std::string Escape(std::string_view text);
// For a whole address: escapes only blanks, controls and non-ASCII bytes.
std::string EscapeAddress(std::string_view address);
std::string Unescape(std::string_view text);

// True for an http or https address with a host. Nothing else that comes from outside may be opened.
bool MayOpen(std::string_view address);

}  // namespace orchard::url
