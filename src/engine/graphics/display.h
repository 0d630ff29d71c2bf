// The window, and drawing the world into it.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/window_options.h"

namespace orchard::display {

// The reason when it fails.
std::optional<std::string> Open(const Options& options);
void Close();

Vec2 PixelSize();
void SetWindowSize(Vec2 pixels);
// A shown window leaves full screen, is no longer maximised and takes that size, or the largest of its shape that fits
// the desktop, whole on the desktop. Without one nothing changes.
void ShowWindowed(Vec2 pixels);
// The frame (the world root's rectangle) is fitted into the middle of the window. Pixels count from its top left.
Vec2 PixelToWorld(Vec2 pixel);
Vec2 WorldToPixel(Vec2 world);

// Shows the world if it looks different from the last time; says whether it did.
bool Present();
// The window's contents were lost.
void Invalidate();
// The time spent rasterising and showing so far, which a measurement of the frame's own work sets aside.
double RasterSeconds();

// The world as it looks now.
Bitmap Capture();

// Draws `source` over the whole of the render target through `material`.
void Blit(const TexturePtr& source, const TexturePtr& target, const Material& material);

}  // namespace orchard::display
