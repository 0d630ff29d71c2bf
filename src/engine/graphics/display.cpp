#include "engine/graphics/display.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/list_builder.h"
#include "engine/graphics/rasteriser.h"
#include "engine/graphics/recorder.h"
#include "engine/graphics/texture_storage.h"
#include "engine/graphics/viewport.h"
#include "engine/graphics/window.h"

namespace orchard::display {
namespace {

using namespace render;

struct Device {
  explicit Device(const Options& options) : window(options), offscreen(options.offscreen) {}

  Window window;
  bool offscreen;
  Rasteriser rasteriser;
  // A window's own buffer is lost at every swap, so changes are drawn into this copy.
  Texture picture{Vec2{}};
  DrawList drawn;
  DrawList spare;  // the room of a list that is no longer needed, for the next one
};

// How long a frame may wait for its pictures to be decoded while the window goes on showing the one before.
constexpr std::chrono::milliseconds kLongestHold{200};

// An offscreen device lasts as long as the process: it holds the only copy of uploaded pictures.
[[clang::no_destroy]] std::unique_ptr<Device> device;
bool windowIsCurrent = false;
std::chrono::steady_clock::duration rasterTime{};
std::optional<std::chrono::steady_clock::time_point> holdingSince;
constexpr int kQuietFramesBeforeBlit = 30;
int quietFrames = 0;

// Times what it runs into `rasterTime`.
struct RasterTimer {
  RasterTimer() = default;
  RasterTimer(const RasterTimer&) = delete;
  RasterTimer& operator=(const RasterTimer&) = delete;
  ~RasterTimer() { rasterTime += std::chrono::steady_clock::now() - start; }
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

std::optional<std::string> MakeDevice(const Options& options) {
  try {
    device = std::make_unique<Device>(options);
    return std::nullopt;
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
}

bool EnsureDevice() {
  if (device) return true;
  if (const auto failure = MakeDevice({.offscreen = true})) log::Error("Nothing can be drawn. {}", *failure);
  return device != nullptr;
}

bool HasWindow() { return device && !device->offscreen; }

void MeasureWindow() {
  if (HasWindow()) windowPixels = device->window.PixelSize();
}

Affine WorldToWindow() {
  const Affine fromTop{{1, 0}, {0, -1}, {0, PixelSize().y}};
  return fromTop * Mapping(WorldRoot().LocalRect(), FrameBox());
}

// Keeps the room of a list that is done with, without what it showed.
void Recycle(DrawList list) {
  list.items.clear();
  list.vertices.clear();
  device->spare = std::move(list);
}

// Records the world, leaving the last picture in place while pictures that it would show are still being decoded.
std::optional<DrawList> RecordDecoded(bool mayHold) {
  const auto now = std::chrono::steady_clock::now();
  holding = {.allowed = mayHold && (!holdingSince || now - *holdingSince < kLongestHold)};
  DrawList list = RecordWorld(std::move(device->spare));
  const bool held = holding.undecoded > 0;
  holding = {};
  if (!held) {
    holdingSince.reset();
    return list;
  }
  if (!holdingSince) holdingSince = now;
  Recycle(std::move(list));
  return std::nullopt;
}

void UpdatePicture(bool mayHold) {
  MeasureWindow();
  std::optional<DrawList> recorded = RecordDecoded(mayHold);
  if (!recorded) return;
  DrawList& list = *recorded;
  Texture::Storage& picture = device->picture.GetStorage();
  picture.stale = Damage(device->drawn, list);
  if (picture.stale.Empty()) return Recycle(std::move(list));
  {
    const RasterTimer timer;
    device->rasteriser.Draw(list, picture);
  }
  for (DrawItem& item : list.items) item.textures = {};
  Recycle(std::exchange(device->drawn, std::move(list)));
  windowIsCurrent = false;
}

}  // namespace

std::optional<std::string> Open(const Options& options) {
  Close();
  windowPixels = options.size;
  if (options.offscreen) return std::nullopt;
  device.reset();
  auto failure = MakeDevice(options);
  MeasureWindow();
  return failure;
}

void Close() {
  if (HasWindow()) device.reset();
  windowPixels.reset();
  Invalidate();
}

Vec2 PixelSize() {
  MeasureWindow();
  return WindowBox().ToRect().max;
}

void SetWindowSize(Vec2 pixels) {
  windowPixels = pixels;
  if (HasWindow()) device->window.Resize(pixels);
}

void ShowWindowed(Vec2 pixels) {
  if (!HasWindow()) return;
  device->window.LeaveFullScreen();
  device->window.Place(pixels);
}

Vec2 PixelToWorld(Vec2 pixel) { return WorldToWindow().Inverse() * pixel; }

Vec2 WorldToPixel(Vec2 world) { return WorldToWindow() * world; }

bool Present() {
  if (!EnsureDevice()) return false;
  ReleaseIdlePictures();
  if (HasWindow()) device->window.FollowFrame();
  UpdatePicture(true);
  if (std::exchange(windowIsCurrent, true)) {
    // Half a second with nothing new to show is the time to make the quicker way of showing ready.
    if (HasWindow() && ++quietFrames == kQuietFramesBeforeBlit) {
      const RasterTimer timer;
      device->rasteriser.PrepareBlit(device->picture.GetStorage());
    }
    return false;
  }
  quietFrames = 0;
  if (HasWindow()) {
    const RasterTimer timer;
    device->rasteriser.CopyToWindow(device->picture.GetStorage());
    device->window.Swap();
  }
  return true;
}

void Invalidate() { windowIsCurrent = false; }

double RasterSeconds() { return std::chrono::duration<double>(rasterTime).count(); }

Bitmap Capture() {
  if (!EnsureDevice()) return {};
  UpdatePicture(false);
  return device->rasteriser.Read(device->picture.GetStorage());
}

void Blit(const TexturePtr& source, const TexturePtr& target, const Material& material) {
  if (!target || target->GetStorage().kind != Texture::Storage::Kind::kTarget || !EnsureDevice()) return;
  Paint paint = PaintFor(&material, source);
  for (const TexturePtr& texture : paint.textures) RecordTarget(texture);
  DrawList list{.area = TargetBox(target->Size())};
  Mesh mesh;
  AddQuad(mesh, list.area.ToRect(), {{0, 0}, {1, 1}}, kWhite);
  AddItem(list, mesh, {}, std::move(paint), list.area);

  // Drawn aside and swapped in, because the target may be one of its own sources.
  const Texture fresh(target->Size(), target->GetStorage().filter);
  Texture::Storage& result = fresh.GetStorage();
  device->rasteriser.Draw(list, result);
  std::swap(target->GetStorage(), result);
}

}  // namespace orchard::display
