/*
 * Turns bytes into Base64 through OpenSSL and into lower-case hexadecimal, with a strict way back
 * from Base64.
 */
#include "engine/base/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

namespace orchard::encoding {
namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing zero, hence the extra byte: 4 bytes need 8 characters
  // plus 1. The resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int filler = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The decoder counts fillers as bytes: "QQ==" gives 3, less 2 leaves 1. Failure is -1, so the
  // length stays negative.
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - filler;
  if (length < 0) return std::nullopt;
  bytes.resize(length);
  // The decoder overlooks blanks and misplaced fillers; encoding again does not.
  return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // Unsigned, so that byte 255 prints as "ff" and not as a negative number.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace orchard::encoding
