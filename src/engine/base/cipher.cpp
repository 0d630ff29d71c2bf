/*
 * Wraps OpenSSL's AES-128-CBC and PBKDF2 for byte strings. Both AES directions share one routine,
 * and encryption does its zero padding before calling it. Password hashes carry their salt in
 * front, so checking a password derives the hash again with that salt and compares whole texts.
 */
#include "engine/base/cipher.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/base/encoding.h"
#include "engine/base/random.h"

namespace orchard::cipher {
namespace {

constexpr size_t kBlock = 16;
// The count is not written into the stored text, so changing it makes hashes stored earlier stop
// matching.
constexpr int kPasswordIterations = 100'000;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv,
                               Padding padding) {
  // OpenSSL gets bare pointers and reads 16 bytes from both, so shorter strings must be turned
  // away here.
  if (key.size() != kBlock || iv.size() != kBlock) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding can add a whole block: 16 bytes of input become 32 with PKCS#7.
  std::string output(input.size() + kBlock, '\0');
  int body = 0;
  int tail = 0;
  // Padding::kZeros turns OpenSSL's own padding off, so the final step fails on a partial block.
  // When decrypting with kPkcs7 it also fails on malformed padding.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), direction) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::kPkcs7) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

std::string Pbkdf2(const EVP_MD* digest, std::string_view phrase, std::string_view salt, int iterations, int length) {
  std::string derived(length, '\0');
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): its length goes with it.
  PKCS5_PBKDF2_HMAC(phrase.data(), Length(phrase), In(salt), Length(salt), iterations, digest, length, Out(derived));
  return derived;
}

std::string HashWithSalt(std::string_view password, std::string_view salt) {
  // The result is the salt, a '$' and 64 hexadecimal digits for the 32 derived bytes.
  return fmt::format("{}${}", salt, encoding::ToHex(Pbkdf2(EVP_sha256(), password, salt, kPasswordIterations, 32)));
}

}  // namespace

std::optional<std::string> EncryptAes128Cbc(std::string_view plain, std::string_view key, std::string_view iv,
                                            Padding padding) {
  std::string input(plain);
  // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and empty input stays empty.
  if (padding == Padding::kZeros) input.resize((input.size() + kBlock - 1) / kBlock * kBlock, '\0');
  return Aes(kEncrypt, input, key, iv, padding);
}

std::optional<std::string> DecryptAes128Cbc(std::string_view encrypted, std::string_view key, std::string_view iv,
                                            Padding padding) {
  return Aes(kDecrypt, encrypted, key, iv, padding);
}

std::string Pbkdf2HmacSha1(std::string_view phrase, std::string_view salt, int iterations, int length) {
  return Pbkdf2(EVP_sha1(), phrase, salt, iterations, length);
}

std::string SaltedHash(std::string_view password) {
  // The hexadecimal text itself serves as the salt, not the bytes behind it. It cannot contain
  // '$', so the first one marks where the salt ends.
  return HashWithSalt(password, encoding::ToHex(random::SecureBytes(16)));
}

bool MatchesSaltedHash(std::string_view password, std::string_view saltedHash) {
  // Without a '$' the whole text is taken as the salt; the expected text is then 65 characters
  // longer and the size check fails.
  const std::string expected = HashWithSalt(password, saltedHash.substr(0, saltedHash.find('$')));
  // The sizes must agree first, as CRYPTO_memcmp reads the same count from both. Its duration does
  // not tell where the bytes differ.
  return expected.size() == saltedHash.size() &&
         CRYPTO_memcmp(expected.data(), saltedHash.data(), expected.size()) == 0;
}

}  // namespace orchard::cipher
