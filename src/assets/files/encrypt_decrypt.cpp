/*
 * Ciphers a file's name into text that can itself serve as a file name, and turns it back.
 * EncryptionString strips the folders, runs Encryption and writes the result as Base64;
 * DecryptionString undoes the last two steps. Both directions share one secret, derived on first
 * use.
 */
#include "assets/files/encrypt_decrypt.h"

#include "core/settings.h"
#include "engine/base/cipher.h"
#include "engine/base/encoding.h"
#include "engine/base/kept_strings.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

constexpr int kIterations = 1000;
constexpr int kBlockSize = 16;

struct Secret {
  std::string key;
  std::string vector;
};

const Secret& DerivedSecret() {
  static const Secret secret = [] {
    // The 32 derived bytes are split into 16 for the key and 16 for the vector. Changing the
    // phrase, the salt or the iterations changes every name, so files already cached would no
    // longer be found.
    const std::string bytes =
        cipher::Pbkdf2HmacSha1(settings.cipherPhrase, settings.cipherSalt, kIterations, 2 * kBlockSize);
    return Secret{bytes.substr(0, kBlockSize), bytes.substr(kBlockSize)};
  }();
  return secret;
}

}  // namespace

std::string Encrypt_Decrypt::Encryption(std::string_view src) {
  return cipher::EncryptAes128Cbc(src, DerivedSecret().key, DerivedSecret().vector).value();
}

std::optional<std::string> Encrypt_Decrypt::Decryption(std::string_view src) {
  return cipher::DecryptAes128Cbc(src, DerivedSecret().key, DerivedSecret().vector);
}

std::string Encrypt_Decrypt::EncryptionString(std::string_view str) {
  // Bundles are looked up by these names several times a screen, and each costs a cipher's set-up; the names are few.
  static KeptStrings known(1024);
  // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole text is the name.
  const std::string_view name = str.substr(str.rfind('/') + 1);
  // A slash from Base64 would read as a folder. Standard Base64 has no underscore, so the swap can
  // be undone.
  return known.Get(name, [name] { return ReplaceAll(encoding::ToBase64(Encryption(name)), "/", "_"); });
}

std::optional<std::string> Encrypt_Decrypt::DecryptionString(std::string_view str) {
  const auto bytes = encoding::FromBase64(ReplaceAll(str, "_", "/"));
  return bytes ? Decryption(*bytes) : std::nullopt;
}

}  // namespace orchard
