// The game's random source. A seed makes a run repeatable.
#pragma once

#include <cstdint>
#include <string>

namespace orchard::random {

void Seed(uint32_t seed);

// From `min` up to, but without, `limit`; `min` when that range is empty.
int Range(int min, int limit);
float Range(float min, float limit);
// From 0 up to, but without, 1.
float Value();

// These two come from the system and ignore the seed, since they must differ between devices.
std::string SecureBytes(int count);
// 32 hexadecimal digits.
std::string Guid();

}  // namespace orchard::random
