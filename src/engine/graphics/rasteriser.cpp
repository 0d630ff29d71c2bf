/*
 * Draws recorded lists into textures with OpenGL ES, touching only the stale box of the target.
 * Drawing first brings the textures of the showing items up to date, which may draw other targets
 * in turn, and only then attaches its own target and fills the vertex buffer. All targets share
 * one framebuffer object and one vertex buffer, so this order has to be kept. A finished target
 * goes to the window by a blit or as a textured quad, or is read back into a bitmap.
 */
#include "engine/graphics/rasteriser.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/graphics/mipmaps.h"

namespace orchard::render {
namespace {

using Kind = Texture::Storage::Kind;

// Bitmaps begin with their top row, the device with the bottom one.
void FlipRows(Bitmap& bitmap) {
  const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(bitmap.width) * 4;
  // With an odd height the middle row stays where it is.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    const auto row = bitmap.rgba.begin() + y * rowBytes;
    std::swap_ranges(row, row + rowBytes, bitmap.rgba.end() - (y + 1) * rowBytes);
  }
}

// Scales the colours by alpha, rounded to the nearest, as the blend function set in the
// constructor expects: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
void Premultiply(Bitmap& bitmap) {
  for (size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += 4) {
    const int alpha = bitmap.rgba[pixel + 3];
    for (size_t i = pixel; alpha < 255 && i < pixel + 3; ++i) bitmap.rgba[i] = (bitmap.rgba[i] * alpha + 127) / 255;
  }
}

// Binds the texture, and gives it room on the device when it has none of the right size.
void Allocate(Texture::Storage& texture) {
  if (!texture.deviceName) glGenTextures(1, &texture.deviceName);
  glBindTexture(GL_TEXTURE_2D, texture.deviceName);
  // Notes the new size and compares the former one in a single step; with the same size the
  // texture keeps its contents.
  if (std::exchange(texture.deviceArea, texture.area) == texture.area) return;
  const bool glyphs = texture.kind == Kind::kGlyphs;
  glTexImage2D(GL_TEXTURE_2D, 0, glyphs ? GL_R8 : GL_RGBA8, texture.area.right, texture.area.top, 0,
               glyphs ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filter == Filter::kPoint ? GL_NEAREST : GL_LINEAR);
  // Glyph textures hold one channel of coverage. Reading it for green, blue and alpha too makes
  // them look like premultiplied white to the shaders.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    if (glyphs) glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  // New storage has undefined contents, so all of it must be filled, whatever was stale before.
  texture.stale = texture.area;
}

// The levels are made here from the pixels in hand: the device would make them by drawing, with shaders of its own
// that a software renderer compiles at the first picture.
void UploadMipmaps(Texture::Storage& texture, Bitmap bitmap) {
  // The chain must go down to one by one, or the texture is incomplete for a mipmap filter: 5 by 3
  // is followed by 2 by 1 and 1 by 1.
  for (GLint level = 1; bitmap.width > 1 || bitmap.height > 1; ++level) {
    bitmap = HalfSize(bitmap);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
  }
  texture.hasMipmaps = true;
}

void Upload(Texture::Storage& texture, bool minified) {
  Allocate(texture);
  const Box rows = std::exchange(texture.stale, {});
  const int width = texture.area.right;
  if (texture.kind == Kind::kGlyphs) {
    // Whole rows are sent, even if only part of their width changed, so the source is one unbroken
    // run of `coverage`.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.bottom, width, rows.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    &texture.coverage[static_cast<size_t>(rows.bottom) * width]);
    return;
  }
  // Takes the pixels out of the texture, so their memory is freed once they are on the device.
  Bitmap bitmap = std::exchange(texture.bitmap, {});
  FlipRows(bitmap);
  if (!texture.opaque) Premultiply(bitmap);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  if (minified) UploadMipmaps(texture, std::move(bitmap));
}

void Bind(Texture::Storage& texture, bool minified) {
  glBindTexture(GL_TEXTURE_2D, texture.deviceName);
  // Serves pictures that were first uploaded at full size only, and render targets, whose levels
  // go out of date with each redraw.
  if (minified && !std::exchange(texture.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint smooth = minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.filter == Filter::kPoint ? GL_NEAREST : smooth);
}

void Scissor(const Box& box) { glScissor(box.left, box.bottom, box.Width(), box.Height()); }

void DescribeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset into the bound buffer in a pointer's place.
  const void* start = reinterpret_cast<const void*>(offset);
  // Types other than float are normalised, so colour bytes from 0 to 255 reach the shader as 0 to
  // 1.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex), start);
}

// The items that show in `box`, from the last one that hides all of it.
std::vector<const DrawItem*> ItemsShowingIn(const DrawList& list, const Box& box) {
  std::vector<const DrawItem*> showing;
  for (const DrawItem& item : list.items) {
    // The covering item itself is added again below, so it ends up first, where `Draw` looks to
    // see whether a clear is needed.
    if (item.solid.Covers(box)) showing.clear();
    if (!item.bounds.Intersection(box).Empty()) showing.push_back(&item);
  }
  return showing;
}

}  // namespace

Rasteriser::Rasteriser() {
  // The name is not kept: the buffer stays bound from here on, and each later upload of vertices
  // goes into it.
  GLuint vertexBuffer = 0;
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(DrawVertex, position));
  DescribeAttribute(kUvAttribute, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  DescribeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  glGenFramebuffers(1, &framebuffer_);
  // For premultiplied colours: the source is added as it is, and alpha only dims what lies
  // beneath.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Rows of one-byte glyph texels can have any length, while the default expects them padded to
  // four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Uploaded ahead, because `Apply` binds it to empty slots without preparing it.
  Prepare(white_.GetStorage(), false);
}

void Rasteriser::Draw(const DrawList& list, Texture::Storage& target) {
  for (const GLuint name : TakeAbandonedTextures()) glDeleteTextures(1, &name);
  target.area = list.area;
  Allocate(target);
  const Box box = std::exchange(target.stale, {}).Intersection(list.area);
  if (box.Empty()) return;
  // The levels made from the former picture no longer match; `Bind` makes new ones when they are
  // needed.
  target.hasMipmaps = false;

  const auto items = ItemsShowingIn(list, box);
  // Preparing a target that shows in this one calls `Draw` again, which changes the framebuffer,
  // viewport, scissor and vertices. All of it must therefore be over before the steps below.
  for (const DrawItem* item : items) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (item->textures[slot]) Prepare(item->textures[slot]->GetStorage(), slot == kMainSlot && item->state.minified);
    }
  }
  Attach(target);
  glViewport(0, 0, list.area.right, list.area.top);
  glEnable(GL_SCISSOR_TEST);
  // A solid first item overwrites the whole box, so clearing would be wasted. Otherwise the
  // scissor keeps the clear inside the box, and the colour is premultiplied like all others.
  if (items.empty() || !items.front()->solid.Covers(box)) {
    const Color clear = list.clearColor;
    Scissor(box);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBufferData(GL_ARRAY_BUFFER, std::span(list.vertices).size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
  for (size_t next = 0; next < items.size();) {
    const DrawItem& first = *items[next];
    int end = first.firstVertex;
    // Joins items whose vertices follow on directly and whose state is equal: two of six vertices
    // become one call for twelve. An item left out of `items` leaves a gap that ends the run. The
    // first item matches itself, so the loop always moves on.
    while (next < items.size() && items[next]->firstVertex == end && items[next]->state == first.state) {
      end += items[next++]->vertexCount;
    }
    Apply(first, list.area);
    Scissor(first.state.clip.Intersection(box));
    glDrawArrays(GL_TRIANGLES, first.firstVertex, end - first.firstVertex);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Rasteriser::CopyToWindow(const Texture::Storage& target) {
  const Box& area = target.area;
  if (!blitReady_) return DrawToWindow(target);
  Attach(target);
  // `Attach` binds the framebuffer for both reading and drawing; only drawing is turned to the
  // window, so the target remains the source.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, area.right, area.top, 0, 0, area.right, area.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Rasteriser::PrepareBlit(const Texture::Storage& target) {
  if (std::exchange(blitReady_, true)) return;
  Attach(target);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Rasteriser::DrawToWindow(const Texture::Storage& target) {
  const Box& area = target.area;
  const Rect rect = area.ToRect();
  const std::array<uint8_t, 4> white{255, 255, 255, 255};
  const std::array<DrawVertex, 6> quad{{{rect.min, {0, 0}, white},
                                        {{rect.max.x, rect.min.y}, {1, 0}, white},
                                        {rect.max, {1, 1}, white},
                                        {rect.min, {0, 0}, white},
                                        {rect.max, {1, 1}, white},
                                        {{rect.min.x, rect.max.y}, {0, 1}, white}}};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, area.right, area.top);
  glBufferData(GL_ARRAY_BUFFER, std::span(quad).size_bytes(), quad.data(), GL_STREAM_DRAW);
  programs_.Use(DrawState{.program = Program::kPicture}, area);
  glActiveTexture(GL_TEXTURE0 + kMainSlot);
  glBindTexture(GL_TEXTURE_2D, target.deviceName);
  // The default filter wants mipmaps, which the target may not have, and it would then sample as
  // black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The picture replaces what the window holds. `Apply` sets blending anew for each run, so
  // nothing has to be restored.
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, quad.size());
}

Bitmap Rasteriser::Read(const Texture::Storage& target) {
  Bitmap bitmap{target.area.right, target.area.top};
  bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  Attach(target);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  // The device returns the bottom row first. Colours are not divided by alpha, so they stay
  // premultiplied.
  FlipRows(bitmap);
  return bitmap;
}

void Rasteriser::Prepare(Texture::Storage& texture, bool minified) {
  AwaitDecoded(texture);
  if (texture.stale.Empty()) return;
  // A texture with a recording is a render target: its pixels come from its own list, not from a
  // bitmap.
  if (texture.recording) return Draw(*texture.recording, texture);
  Upload(texture, minified);
}

void Rasteriser::Attach(const Texture::Storage& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.deviceName, 0);
}

void Rasteriser::Apply(const DrawItem& item, const Box& area) {
  programs_.Use(item.state, area);
  // Counting down leaves unit 0 active, which is where later uploads bind their textures.
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    const Texture& texture = item.textures[slot] ? *item.textures[slot] : white_;
    Bind(texture.GetStorage(), slot == kMainSlot && item.state.minified);
  }
  (item.state.blended ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace orchard::render
