/*
 * Random texts, one-way hashes and sealed answers for the accounts are made here with OpenSSL.
 * Tokens get a single fast SHA-256, while passwords and codes go through PBKDF2 in HashWithSalt,
 * which puts the salt in front of the digest so that PasswordMatches can cut it off again. Seal
 * and Unseal share Crypt, which runs in either direction, and agree on the layout of the sealed
 * bytes. The only state is an atomic count of the slow hashes.
 */
#include "server/accounts/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orchard::server {
namespace {

constexpr std::size_t kTokenLength = 40;
constexpr std::size_t kCodeLength = 10;
// PasswordMatches cuts the salt from a stored hash at this length, so changing it makes the hashes
// already stored fail.
constexpr std::size_t kSaltLength = 26;
// The number is not stored in the hash, so passwords hashed with another count would no longer
// match.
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

std::atomic<std::uint64_t> slowHashes = 0;

std::string HashWithSalt(const std::string& password, const std::string& salt, int rounds = kPasswordRounds) {
  // Counted before the hash is made, so one that fails and throws counts too.
  ++slowHashes;
  Digest digest;
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        rounds, EVP_sha256(), digest.size(), digest.data()) != 1) {
    throw std::runtime_error("cannot hash the password");
  }
  return salt + Hex(digest);
}

Digest Sha256(const std::string& text) {
  Digest digest;
  SHA256(Bytes(text), text.size(), digest.data());
  return digest;
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    // Reads only the lower-case digits that Hex and ToHex write: "4f" gives 4 and 15, joined as 4
    // * 16 + 15 = 79.
    const auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    bytes += static_cast<char>(nibble(hex[i]) << 4 | nibble(hex[i + 1]));
  }
  return bytes;
}

constexpr int kIvLength = 12;
constexpr int kTagLength = 16;

struct CipherFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

// AES-256-GCM: the key is the digest of the secret, and the sealed text is hex of nonce, tag and cipher text.
std::optional<std::string> Crypt(bool sealing, const std::string& secret, std::string iv, std::string input,
                                 std::string tag) {
  // The prefix keeps the key apart from HashToken of the same secret, which is the plain digest;
  // without it that hash would be the key itself.
  const Digest key = Sha256("sealed answer\n" + secret);
  const Cipher context(EVP_CIPHER_CTX_new());
  std::string output(input.size() + kTagLength, '\0');
  int length = 0;
  int last = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  const bool begun = EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), Bytes(iv), sealing) == 1;
  if (!begun || EVP_CipherUpdate(context.get(), out, &length, Bytes(input), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  // When opening, the expected tag must be set before the final step, which compares it; a
  // mismatch there discards the text already decrypted.
  if (!sealing && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()) != 1) {
    return std::nullopt;
  }
  if (EVP_CipherFinal_ex(context.get(), out + length, &last) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(last));
  if (!sealing) return output;
  // The tag comes in empty when sealing, so it needs its 16 bytes before OpenSSL writes them,
  // which it can do only after the final step.
  tag.resize(kTagLength);
  if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag.data()) != 1) return std::nullopt;
  return iv + tag + output;
}

std::string ToHex(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

}  // namespace

std::string Seal(const std::string& plain, const std::string& secret) {
  std::string iv(kIvLength, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), kIvLength) != 1)
    throw std::runtime_error("no random source");
  const std::optional<std::string> sealed = Crypt(true, secret, iv, plain, "");
  if (!sealed) throw std::runtime_error("cannot seal an answer");
  return ToHex(*sealed);
}

std::optional<std::string> Unseal(const std::string& sealed, const std::string& secret) {
  const std::string bytes = FromHex(sealed);
  // Nonce and tag take 28 bytes, or 56 hex digits. Exactly 28 is an empty text, still checked by
  // its tag; with fewer, the cuts below would go past the end.
  if (bytes.size() < kIvLength + kTagLength) return std::nullopt;
  return Crypt(false, secret, bytes.substr(0, kIvLength), bytes.substr(kIvLength + kTagLength),
               bytes.substr(kIvLength, kTagLength));
}

std::uint64_t SlowHashesMade() { return slowHashes; }

std::string NewToken() { return RandomText(kTokenLength); }
std::string NewTransferCode() { return RandomText(kCodeLength); }

std::string HashToken(const std::string& token) { return Hex(Sha256(token)); }

std::string HashTransferCode(const std::string& code, const std::string& salt) {
  // Drops the salt that HashWithSalt puts in front, leaving 64 hex digits to look up by.
  return HashWithSalt(code, salt, kCodeRounds).substr(salt.size());
}

std::string NewSalt() { return RandomText(kSaltLength); }

std::string HashPassword(const std::string& password) { return HashWithSalt(password, RandomText(kSaltLength)); }

bool PasswordMatches(const std::string& password, const std::string& hash) {
  const std::string candidate = HashWithSalt(password, hash.substr(0, kSaltLength));
  // Sizes are compared first so that the comparison stays within both texts, and it takes the same
  // time wherever they differ. An empty stored hash never matches, as the candidate has at least
  // 64 characters.
  return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

}  // namespace orchard::server
