#include "engine/graphics/rasteriser.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orchard::render {
namespace {

using Kind = Texture::Storage::Kind;

// Bitmaps begin with their top row, the device with the bottom one.
void FlipRows(Bitmap& bitmap) {
  const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(bitmap.width) * 4;
  for (int y = 0; y < bitmap.height / 2; ++y) {
    const auto row = bitmap.rgba.begin() + y * rowBytes;
    std::swap_ranges(row, row + rowBytes, bitmap.rgba.end() - (y + 1) * rowBytes);
  }
}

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
  if (std::exchange(texture.deviceArea, texture.area) == texture.area) return;
  const bool glyphs = texture.kind == Kind::kGlyphs;
  glTexImage2D(GL_TEXTURE_2D, 0, glyphs ? GL_R8 : GL_RGBA8, texture.area.right, texture.area.top, 0,
               glyphs ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.filter == Filter::kPoint ? GL_NEAREST : GL_LINEAR);
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    if (glyphs) glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  texture.stale = texture.area;
}

void Upload(Texture::Storage& texture) {
  Allocate(texture);
  const Box rows = std::exchange(texture.stale, {});
  const int width = texture.area.right;
  if (texture.kind == Kind::kGlyphs) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.bottom, width, rows.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    &texture.coverage[static_cast<size_t>(rows.bottom) * width]);
    return;
  }
  Bitmap bitmap = std::exchange(texture.bitmap, {});
  FlipRows(bitmap);
  if (!texture.opaque) Premultiply(bitmap);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
}

void Bind(Texture::Storage& texture, bool minified) {
  glBindTexture(GL_TEXTURE_2D, texture.deviceName);
  if (minified && !std::exchange(texture.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint smooth = minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.filter == Filter::kPoint ? GL_NEAREST : smooth);
}

void Scissor(const Box& box) { glScissor(box.left, box.bottom, box.Width(), box.Height()); }

void DescribeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset into the bound buffer in a pointer's place.
  const void* start = reinterpret_cast<const void*>(offset);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex), start);
}

// The items that show in `box`, from the last one that hides all of it.
std::vector<const DrawItem*> ItemsShowingIn(const DrawList& list, const Box& box) {
  std::vector<const DrawItem*> showing;
  for (const DrawItem& item : list.items) {
    if (item.solid.Covers(box)) showing.clear();
    if (!item.bounds.Intersection(box).Empty()) showing.push_back(&item);
  }
  return showing;
}

}  // namespace

Rasteriser::Rasteriser() {
  GLuint vertexBuffer = 0;
  glGenBuffers(1, &vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(DrawVertex, position));
  DescribeAttribute(kUvAttribute, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  DescribeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
  glGenFramebuffers(1, &framebuffer_);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  Prepare(white_.GetStorage());
}

void Rasteriser::Draw(const DrawList& list, Texture::Storage& target) {
  for (const GLuint name : TakeAbandonedTextures()) glDeleteTextures(1, &name);
  target.area = list.area;
  Allocate(target);
  const Box box = std::exchange(target.stale, {}).Intersection(list.area);
  if (box.Empty()) return;
  target.hasMipmaps = false;

  const auto items = ItemsShowingIn(list, box);
  for (const DrawItem* item : items) {
    for (const TexturePtr& texture : item->textures) {
      if (texture) Prepare(texture->GetStorage());
    }
  }
  Attach(target);
  glViewport(0, 0, list.area.right, list.area.top);
  glEnable(GL_SCISSOR_TEST);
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
  Attach(target);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, area.right, area.top, 0, 0, area.right, area.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Rasteriser::Read(const Texture::Storage& target) {
  Bitmap bitmap{target.area.right, target.area.top};
  bitmap.rgba.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  Attach(target);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  FlipRows(bitmap);
  return bitmap;
}

void Rasteriser::Prepare(Texture::Storage& texture) {
  if (texture.stale.Empty()) return;
  if (texture.recording) return Draw(*texture.recording, texture);
  Upload(texture);
}

void Rasteriser::Attach(const Texture::Storage& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.deviceName, 0);
}

void Rasteriser::Apply(const DrawItem& item, const Box& area) {
  programs_.Use(item.state, area);
  for (int slot = kSlotCount - 1; slot >= 0; --slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    const Texture& texture = item.textures[slot] ? *item.textures[slot] : white_;
    Bind(texture.GetStorage(), slot == kMainSlot && item.state.minified);
  }
  (item.state.blended ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace orchard::render
