// What a texture holds. Only the drawing code includes this.
#pragma once

#include "engine/graphics/decoding.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"

namespace orchard {

struct DecodedPicture;

struct Texture::Storage {
  enum class Kind { kPicture, kGlyphs, kTarget };

  Kind kind = Kind::kPicture;
  uint64_t id = 0;
  Vec2 size;
  Filter filter = Filter::kSmooth;
  bool opaque = false;
  render::Box area;

  // A picture's pixels, until they are uploaded.
  Bitmap bitmap;
  // Until a worker has decoded the pixels into `decoded`; meanwhile `opaque` holds only what the header tells.
  decoding::JobPtr decoding;
  std::shared_ptr<DecodedPicture> decoded;
  std::string name;
  // A large picture that a worker reads keeps its reader until it is shown, so that its pixels can be given back while
  // nothing asks for them (`released`) and decoded again when something does; `askedAt` is the frame that last did.
  Reader reread;
  int64_t askedAt = 0;
  bool released = false;
  // A glyph page's pixels: one byte each, bottom row first.
  std::vector<uint8_t> coverage;
  // What a target is to show; absent when it was drawn into directly.
  std::optional<render::DrawList> recording;
  // Counts a target's changes; `lastChange` is where the latest one was.
  uint64_t version = 0;
  render::Box lastChange;

  // The copy on the graphics device, and the part of it that is out of date.
  unsigned deviceName = 0;
  render::Box deviceArea;
  render::Box stale;
  bool hasMipmaps = false;
};

namespace render {

// Takes the decoded pixels of a picture when they are there, and says whether they are; hurries them when they are not.
// Never waits.
bool TakeDecoded(Texture::Storage& texture);
// Waits for them. A broken body leaves a clear picture of one pixel.
void AwaitDecoded(Texture::Storage& texture);

// Textures die at any time, with or without a context, so their device copies are deleted by the next drawing.
std::vector<unsigned> TakeAbandonedTextures();

// Gives back the pixels of the large pictures that were read and decoded by a worker but never shown, and that
// nothing has asked for in the last ten seconds of frames. Pictures made in advance for a screen or an effect that
// never comes would otherwise hold them for as long as they live. Once a frame, on the main thread.
void ReleaseIdlePictures();

}  // namespace render
}  // namespace orchard
