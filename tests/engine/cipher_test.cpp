/*
 * Checks encryption, Base64, password hashes and random draws through their public calls, against
 * fixed results, round trips and refusals. The cipher tests share one 16-byte key and start
 * vector, and a refusal shows as a false result. The random test seeds a generator that later
 * calls share, so the order of draws after a seed matters.
 */
#include "engine/base/cipher.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/encoding.h"
#include "engine/base/random.h"

namespace orchard::cipher {
namespace {

using encoding::FromBase64;
using encoding::ToBase64;
using encoding::ToHex;

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

TEST(Cipher, AgreesWithIndependentResults) {
  EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  EXPECT_EQ(ToBase64(*EncryptAes128Cbc("orchard", kKey, kIv)), "AEI4Qq/a1hbvDiL80wM6ww==");
}

TEST(Cipher, ZeroPaddingStaysAndBadInputIsRefused) {
  const std::string encrypted = *EncryptAes128Cbc("pear", kKey, kIv, Padding::kZeros);
  // Zero padding fills the 4 bytes up to a block of 16, and the 12 zeros stay in the result, so a
  // caller has to cut them off.
  EXPECT_EQ(DecryptAes128Cbc(encrypted, kKey, kIv, Padding::kZeros), "pear" + std::string(12, '\0'));
  EXPECT_FALSE(DecryptAes128Cbc(encrypted, kKey, kIv));
  EXPECT_FALSE(DecryptAes128Cbc("short", kKey, kIv, Padding::kZeros));
  EXPECT_FALSE(EncryptAes128Cbc("pear", "short key", kIv));
}

TEST(Cipher, Base64IsStrict) {
  for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  for (const char* bad : {"=", "====", "YQ", "Y=Q=", "YW*j"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Cipher, ASaltedHashVerifiesOnlyItsPassword) {
  const std::string hash = SaltedHash("quince123");
  EXPECT_NE(hash, SaltedHash("quince123"));
  EXPECT_TRUE(MatchesSaltedHash("quince123", hash));
  EXPECT_FALSE(MatchesSaltedHash("quince124", hash));
  // An empty stored hash must match no password, not even an empty one.
  EXPECT_FALSE(MatchesSaltedHash("", ""));
}

TEST(Random, ASeedRepeatsDrawsButNotGuids) {
  random::Seed(7);
  const auto first = std::pair(random::Value(), random::Guid());
  random::Seed(7);
  EXPECT_EQ(random::Value(), first.first);
  EXPECT_THAT(random::Guid(), testing::AllOf(testing::Ne(first.second), testing::MatchesRegex("[0-9a-f]{32}")));
  std::set<int> drawn;
  // The upper bound is left out, except when both bounds are equal.
  for (int i = 0; i < 100; ++i) drawn.insert(random::Range(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random::Range(3, 3), 3);
}

}  // namespace
}  // namespace orchard::cipher
