// Turns an asset's file name into the name that it has in the download cache, and back. Contents are never ciphered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orchard {

// The phrase and the salt are product settings. One name always gives one cache name, which is how loaders find it.
class Encrypt_Decrypt {
 public:
  static std::string Encryption(std::string_view src);
  static std::optional<std::string> Decryption(std::string_view src);

  // Folders before the file name play no part.
  static std::string EncryptionString(std::string_view str);
  // Absent when the text is no cache name.
  static std::optional<std::string> DecryptionString(std::string_view str);
};

}  // namespace orchard
