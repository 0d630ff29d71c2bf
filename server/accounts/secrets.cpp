#include "server/accounts/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace orchard::server {
namespace {

constexpr std::size_t kTokenLength = 40;
constexpr std::size_t kCodeLength = 10;
constexpr std::size_t kSaltLength = 26;
constexpr int kPasswordRounds = 100'000;
// A code is looked up at every take-over and made at every registration; it is long and random, unlike a password.
constexpr int kCodeRounds = 10'000;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
std::string Hex(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

std::string RandomText(std::size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 of them, so none is favoured
  std::vector<unsigned char> bytes(length);
  if (RAND_bytes(bytes.data(), static_cast<int>(length)) != 1) throw std::runtime_error("no random source");
  std::string text;
  for (const unsigned char byte : bytes) text += kAlphabet[byte % kAlphabet.size()];
  return text;
}

std::string HashWithSalt(const std::string& password, const std::string& salt, int rounds = kPasswordRounds) {
  Digest digest;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        rounds, EVP_sha256(), digest.size(), digest.data()) != 1) {
    throw std::runtime_error("cannot hash the password");
  }
  return salt + Hex(digest);
}

}  // namespace

std::string NewToken() { return RandomText(kTokenLength); }
std::string NewTransferCode() { return RandomText(kCodeLength); }

std::string HashToken(const std::string& token) {
  Digest digest;
  SHA256(Bytes(token), token.size(), digest.data());
  return Hex(digest);
}

std::string HashTransferCode(const std::string& code, const std::string& salt) {
  return HashWithSalt(code, salt, kCodeRounds).substr(salt.size());
}

std::string NewSalt() { return RandomText(kSaltLength); }

std::string HashPassword(const std::string& password) { return HashWithSalt(password, RandomText(kSaltLength)); }

bool PasswordMatches(const std::string& password, const std::string& hash) {
  const std::string candidate = HashWithSalt(password, hash.substr(0, kSaltLength));
  return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

}  // namespace orchard::server
