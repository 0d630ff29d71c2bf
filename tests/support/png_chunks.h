// The pieces of a PNG file, for tests that make pictures byte by byte.
#pragma once

#include <libdeflate.h>

#include <cstdint>
#include <string>

namespace orchard {

inline std::string BigEndian(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// Its length, type, body and checksum.
inline std::string Chunk(const std::string& type, const std::string& body) {
  const std::string typed = type + body;
  return BigEndian(static_cast<uint32_t>(body.size())) + typed +
         BigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

}  // namespace orchard
