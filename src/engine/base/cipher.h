// Cipher primitives over byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orchard::cipher {

// Zero padding fills the last block with zero bytes, and decrypting strips nothing.
enum class Padding { kPkcs7, kZeros };

// Absent unless key and vector are 16 bytes each; decrypting also needs whole blocks and sound padding.
std::optional<std::string> EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv,
                                            Padding padding = Padding::kPkcs7);
std::optional<std::string> DecryptAes128Cbc(std::string_view encrypted, std::string_view key, std::string_view iv,
                                            Padding padding = Padding::kPkcs7);

std::string Pbkdf2HmacSha1(std::string_view phrase, std::string_view salt, int iterations, int length);

// A text that can be stored in a password's place: it verifies the password and does not reveal it.
std::string SaltedHash(std::string_view password);
bool MatchesSaltedHash(std::string_view password, std::string_view saltedHash);

}  // namespace orchard::cipher
