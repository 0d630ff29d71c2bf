/*
 * Draws from two separate sources: one shared generator, which Seed can restart for a repeatable
 * run, and OpenSSL for bytes that no seed influences. The ranges and Value advance the shared
 * generator, so the order of draws is part of what a seed reproduces.
 */
#include "engine/base/random.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

#include "engine/base/encoding.h"

namespace orchard::random {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

// The distribution includes both its ends, hence the minus one: Range(2, 5) gives 2, 3 or 4. An
// empty range draws nothing from the generator.
int Range(int min, int limit) { return limit > min ? std::uniform_int_distribution(min, limit - 1)(Generator()) : min; }

float Range(float min, float limit) { return limit > min ? min + (limit - min) * Value() : min; }

// A float holds 24 significant bits, so the top 24 of the 32 convert exactly. The largest result
// is 1 - 2^-24; converting all 32 bits could round up to 1.
float Value() { return static_cast<float>(Generator()() >> 8) * 0x1p-24f; }

std::string SecureBytes(int count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
    throw std::runtime_error("The system gives no random bytes");
  }
  return bytes;
}

std::string Guid() {
  // Sixteen bytes make the 32 digits. The two masks below overwrite six of the 128 bits, so byte 6
  // starts with the digit 4 and byte 8 with the bits 10, the standard variant.
  std::string bytes = SecureBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  return encoding::ToHex(bytes);
}

}  // namespace orchard::random
