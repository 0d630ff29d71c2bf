// Small pictures and bundles, made in memory.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace orchard::test {

// `width` may be at most 8, the bytes of `value`. A width beyond the number's own adds zeros,
// which the ZIP code uses to fill neighbouring fields: (20, 6) gives the byte 20 and five zeros.
inline std::string LittleEndian(std::uint64_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

inline std::string BigEndian(std::uint64_t value) {
  const std::string bytes = LittleEndian(value, 4);
  return {bytes.rbegin(), bytes.rend()};
}

// PNG and ZIP share this checksum, so one function serves both.
inline std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

// A black picture one pixel high. Tests tell pictures apart by their width.
inline std::string Png(int width) {
  const auto chunk = [](const std::string& type, const std::string& data) {
    return BigEndian(data.size()) + type + data + BigEndian(Crc(type + data));
  };
  const std::string row(1 + 3 * width, '\0');
  // One stored, uncompressed block: its length, the length's complement, then the bytes. The
  // closing Adler-32 of n zeros is n << 16 | 1, so a width of 3, with a row of 10 bytes, gives
  // 0x000A0001. This holds for rows below 65521 bytes, up to a width of 21839.
  const std::string stored = "\x78\x01\x01" + LittleEndian(row.size(), 2) + LittleEndian(~row.size(), 2) + row +
                             BigEndian(row.size() << 16 | 1);
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", BigEndian(width) + BigEndian(1) + LittleEndian(0x0208, 5)) +
         chunk("IDAT", stored) + chunk("IEND", "");
}

using ZipFiles = std::map<std::string, std::string>;

// Appends each of `parts` to `to`.
inline void Append(std::string& to, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) to += part;
}

// An uncompressed ZIP file.
inline std::string Zip(const ZipFiles& files) {
  std::string body;
  std::string directory;
  for (const auto& [name, bytes] : files) {
    const std::string size = LittleEndian(bytes.size(), 4);
    std::string header;
    // These fields are the same in the local header and in the directory, so they are built once.
    Append(header, {LittleEndian(20, 6), LittleEndian(0, 4), LittleEndian(Crc(bytes), 4), size, size,
                    LittleEndian(name.size(), 4)});
    // Must come before the file is appended to `body`, whose size is still the offset of its local
    // header.
    Append(directory,
           {"PK\1\2", LittleEndian(20, 2), header, std::string(10, '\0'), LittleEndian(body.size(), 4), name});
    Append(body, {"PK\3\4", header, name, bytes});
  }
  const std::string count = LittleEndian(files.size(), 2);
  return body + directory + "PK\5\6" + LittleEndian(0, 4) + count + count + LittleEndian(directory.size(), 4) +
         LittleEndian(body.size(), 6);
}

}  // namespace orchard::test
