// Included before the library, whose header needs size_t and FILE declared.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "engine/graphics/decoders.h"

namespace orchard {
namespace {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf exit;
};

[[noreturn]] void Leave(j_common_ptr decoder) { std::longjmp(reinterpret_cast<Errors*>(decoder->err)->exit, 1); }

void Silence(j_common_ptr) {}

// Kept apart from C++ objects with destructors, which the long jump out of the library would skip.
Decoded Read(jpeg_decompress_struct& decoder, Errors& errors, std::string_view bytes, Bitmap& bitmap) {
  if (setjmp(errors.exit)) return Decoded::kBroken;
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  if (decoder.num_components != 1 && decoder.num_components != 3) return Decoded::kNotMine;
  // The library writes opaque RGBA itself, so the pixels need no second pass.
  decoder.out_color_space = JCS_EXT_RGBA;
  decoder.quantize_colors = FALSE;
  jpeg_start_decompress(&decoder);
  bitmap.width = static_cast<int>(decoder.output_width);
  bitmap.height = static_cast<int>(decoder.output_height);
  bitmap.rgba.resize(static_cast<size_t>(decoder.output_width) * decoder.output_height * 4);
  const size_t rowBytes = static_cast<size_t>(decoder.output_width) * 4;
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = &bitmap.rgba[decoder.output_scanline * rowBytes];
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  return Decoded::kYes;
}

bool ReadOnlyHeader(jpeg_decompress_struct& decoder, Errors& errors, std::string_view bytes) {
  if (setjmp(errors.exit)) return false;
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  return jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK;
}

// Runs `read` on a decoder whose errors jump back rather than end the program.
template <typename Result, typename Read>
Result WithDecoder(Read read) {
  jpeg_decompress_struct decoder{};
  Errors errors{};
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Leave;
  errors.manager.output_message = Silence;
  jpeg_create_decompress(&decoder);
  const Result result = read(decoder, errors);
  jpeg_destroy_decompress(&decoder);
  return result;
}

}  // namespace

std::optional<PictureHeader> ReadJpegHeader(std::string_view bytes) {
  return WithDecoder<std::optional<PictureHeader>>(
      [&](jpeg_decompress_struct& decoder, Errors& errors) -> std::optional<PictureHeader> {
        if (!ReadOnlyHeader(decoder, errors, bytes) || decoder.image_width == 0 || decoder.image_height == 0) {
          return std::nullopt;
        }
        // The general decoder turns CMYK into pixels of its own choosing, so only grey and colour are sure.
        const bool opaque = decoder.num_components == 1 || decoder.num_components == 3;
        return PictureHeader{static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height), opaque};
      });
}

Decoded DecodeJpeg(std::string_view bytes, Bitmap& bitmap) {
  return WithDecoder<Decoded>(
      [&](jpeg_decompress_struct& decoder, Errors& errors) { return Read(decoder, errors, bytes, bitmap); });
}

}  // namespace orchard
