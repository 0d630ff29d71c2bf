/*
 * Finds the frame count and the sample rate in a container's own headers, without decoding a
 * sample. ReadFormat picks a parser by the leading bytes, and a parser that meets anything
 * doubtful gives nothing, which sends DecodeClip to a real decoder. All three parsers hand their
 * numbers to Checked, so a result has at least one frame and a usable rate. The byte readers check
 * no bounds; their callers must do so first.
 */
#include "engine/audio/container.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orchard::audio {
namespace {

using Format = std::optional<Decoder::Format>;

// Without the cast to unsigned, a byte from 0x80 up would be widened as a negative number and fill
// the upper bits.
std::uint64_t Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Starts at the last byte, which weighs most: 44 AC gives 0xAC, then 0xAC44, which is 44100.
// `width` may be 8 at most.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | Byte(bytes, at + i);
  return value;
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | Byte(bytes, at + i);
  return value;
}

// The limits also make both casts lossless. A frame count of 0 stands for an unknown length as
// well as for an empty sound, and either way the decoder has to decide.
Format Checked(std::uint64_t frames, std::uint64_t sampleRate) {
  if (frames == 0 || frames > INT64_MAX || sampleRate == 0 || sampleRate > kHighestSampleRate) return std::nullopt;
  return Decoder::Format{static_cast<std::int64_t>(frames), static_cast<int>(sampleRate)};
}

// Walks the chunks, each a 4-byte name, a 4-byte size and a body, from behind the 12 bytes of the
// file header. The format must come before the data, as `frameSize` is still 0 otherwise.
Format WaveFormat(std::string_view bytes) {
  std::uint64_t sampleRate = 0;
  std::uint64_t frameSize = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
      const std::uint64_t kind = LittleEndian(bytes, body, 2);
      const std::uint64_t channels = LittleEndian(bytes, body + 2, 2);
      const std::uint64_t bits = LittleEndian(bytes, body + 14, 2);
      // Compressed and extensible kinds count their frames in their own ways.
      const bool plain = (kind == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (kind == 3 && (bits == 32 || bits == 64));
      // The stated frame size must match the computed one, such as 2 channels of 16 bits in 4
      // bytes; padded samples would make the division below wrong.
      if (!plain || channels == 0 || LittleEndian(bytes, body + 12, 2) != channels * bits / 8) return std::nullopt;
      sampleRate = LittleEndian(bytes, body + 4, 4);
      frameSize = channels * bits / 8;
    } else if (id == "data") {
      // A size of 0 or all ones is left open by a writer that streamed; a file cut short holds what it holds.
      if (frameSize == 0 || size == 0 || size == UINT32_MAX) return std::nullopt;
      // Counts whole frames that are really there: with 4000 bytes stated, 1002 present and 4 to a
      // frame, the result is 250.
      return Checked(std::min<std::uint64_t>(size, bytes.size() - body) / frameSize, sampleRate);
    }
    // Chunks start at even offsets, so an odd size is followed by a filler byte: a body of 5 bytes
    // at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// The fixed part of an Ogg page; the segment table follows it, then the packets.
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kChecksumAt = 22;

// The table for a CRC-32 that takes the highest bit first, worked out at compile time.
constexpr std::array<std::uint32_t, 256> kChecksumTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t value = i << 24;
    for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000u ? value << 1 ^ 0x04C11DB7u : value << 1;
    table[i] = value;
  }
  return table;
}();

// Takes the checksum so far, so that a page can be fed in several parts.
std::uint32_t AddToChecksum(std::uint32_t checksum, std::string_view bytes) {
  for (const char byte : bytes)
    checksum = checksum << 8 ^ kChecksumTable[(checksum >> 24) ^ static_cast<unsigned char>(byte)];
  return checksum;
}

struct Page {
  std::size_t size;
  std::uint64_t serial;
  std::int64_t granule;
  // The first entry of the segment table. It is the whole packet only when it is below 255.
  std::size_t firstPacketSize;
};

// Only a whole page whose checksum holds counts, as a decoder would have it.
std::optional<Page> PageAt(std::string_view bytes, std::size_t at) {
  const std::string_view rest = bytes.substr(at);
  if (rest.size() < kPageHeader || !rest.starts_with("OggS") || rest[4] != 0) return std::nullopt;
  const std::size_t segments = Byte(rest, 26);
  std::size_t size = kPageHeader + segments;
  // `size` already includes the table, so the loop condition ensures that the table lies within
  // `rest` before an entry is read.
  for (std::size_t i = 0; i < segments && size <= rest.size(); ++i) size += Byte(rest, kPageHeader + i);
  if (size > rest.size()) return std::nullopt;
  std::uint32_t checksum = AddToChecksum(0, rest.substr(0, kChecksumAt));
  // The checksum is computed with its own field taken as zeros. The length is given because a
  // plain literal would end at its first zero.
  checksum = AddToChecksum(checksum, std::string_view("\0\0\0\0", 4));
  checksum = AddToChecksum(checksum, rest.substr(kChecksumAt + 4, size - kChecksumAt - 4));
  if (checksum != LittleEndian(rest, kChecksumAt, 4)) return std::nullopt;
  return Page{size, LittleEndian(rest, 14, 4), static_cast<std::int64_t>(LittleEndian(rest, 6, 8)),
              segments > 0 ? Byte(rest, kPageHeader) : 0};
}

// The identification header gives the rate, and the granule position of the last page the length. A file cut
// short, or one that chains other streams after its own, is left to the decoder.
Format VorbisFormat(std::string_view bytes) {
  constexpr std::size_t kIdentificationSize = 30;
  const auto first = PageAt(bytes, 0);
  if (!first || first->firstPacketSize != kIdentificationSize) return std::nullopt;
  // PageAt has found the whole page present and its first packet to be 30 bytes long, so this
  // range exists.
  const std::string_view identification = bytes.substr(kPageHeader + Byte(bytes, 26), kIdentificationSize);
  if (!identification.starts_with("\x01vorbis") || LittleEndian(identification, 7, 4) != 0 ||
      Byte(identification, 11) == 0 || (Byte(identification, 29) & 1) == 0) {
    return std::nullopt;
  }
  constexpr std::size_t kLongestPage = kPageHeader + 255 + 255UL * 255;
  // The last page must start within one longest page, 65307 bytes, of the end. For shorter files
  // this becomes 0.
  const std::size_t from = bytes.size() - std::min(bytes.size(), kLongestPage);
  // Searches backwards. The strict comparison leaves out the page at 0 and keeps `at - 1` from
  // wrapping around.
  for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > from;
       at = bytes.rfind("OggS", at - 1)) {
    const auto last = PageAt(bytes, at);
    // The four letters may also occur inside a packet, so only a valid page that ends exactly with
    // the file is accepted.
    if (!last || at + last->size != bytes.size()) continue;
    // A page that ends no packet has no position.
    if (last->serial != first->serial || last->granule <= 0) return std::nullopt;
    return Checked(last->granule, LittleEndian(identification, 12, 4));
  }
  return std::nullopt;
}

// The stream information comes first and holds the length, unless the writer did not know it.
Format FlacFormat(std::string_view bytes) {
  constexpr std::size_t kInformation = 8;
  // The mask removes the flag for the last block. The size check covers the furthest read below,
  // which ends at byte 26.
  if (bytes.size() < kInformation + 18 || (Byte(bytes, 4) & 0x7F) != 0 || BigEndian(bytes, 5, 3) != 34) {
    return std::nullopt;
  }
  // The rate fills the upper 20 bits of its three bytes: 0A C4 42 shifted by 4 is 0xAC44, or
  // 44100. The length is the lower 36 bits of the five bytes from offset 21.
  return Checked(BigEndian(bytes, kInformation + 13, 5) & 0xF'FFFF'FFFF, BigEndian(bytes, kInformation + 10, 3) >> 4);
}

}  // namespace

std::optional<Decoder::Format> ReadFormat(std::string_view encoded) {
  if (encoded.starts_with("OggS")) return VorbisFormat(encoded);
  if (encoded.starts_with("fLaC")) return FlacFormat(encoded);
  if (encoded.size() >= 12 && encoded.starts_with("RIFF") && encoded.substr(8, 4) == "WAVE") return WaveFormat(encoded);
  return std::nullopt;
}

}  // namespace orchard::audio
