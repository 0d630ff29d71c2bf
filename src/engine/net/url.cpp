/*
 * Percent-encodes text byte by byte, decodes it, and checks the start of an address from outside.
 */
#include "engine/net/url.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/strings.h"

namespace orchard::url {
namespace {

std::string EscapeAllBut(std::string_view text, std::string_view keptSymbols) {
  std::string escaped;
  for (const char c : text) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (alphanumeric || keptSymbols.find(c) != keptSymbols.npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 0x7F from turning negative: "é" in UTF-8 becomes "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

std::string Escape(std::string_view text) { return EscapeAllBut(text, "-._~"); }

std::string EscapeAddress(std::string_view address) {
  // The percent sign is kept, so existing escapes are not escaped twice: "a b%20c" gives
  // "a%20b%20c".
  return EscapeAllBut(address, R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)");
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // Both characters must be hex digits: "%41" gives "A", while "%4" and "%4G" are copied as they
    // stand.
    const bool escape = text[i] == '%' && i + 2 < text.size() &&
                        std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, 16).ptr == &text[i + 1] + 2;
    plain += escape ? static_cast<char>(byte) : text[i];
    if (escape) i += 2;
  }
  return plain;
}

bool MayOpen(std::string_view address) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (ToLower(address).starts_with(scheme)) {
      return address.size() > scheme.size() && !Contains("/\\?# ", address.substr(scheme.size(), 1));
    }
  }
  return false;
}

}  // namespace orchard::url
