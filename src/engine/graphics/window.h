// The system's window and its graphics context.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/window_options.h"
#include "engine/graphics/window_placement.h"

struct SDL_Window;

namespace orchard::render {

class Window {
 public:
  // Throws `std::runtime_error` with the reason when the system refuses.
  explicit Window(const display::Options& options);
  Window(const Window&) = delete;
  ~Window();

  Vec2 PixelSize() const;
  // Exactly that size, where the window is.
  void Resize(Vec2 pixels);
  // That size, or the largest of its shape that fits the desktop, whole on it; asked again for a while if a window
  // manager answers with another.
  void Place(Vec2 pixels);
  // Also undoes maximising.
  void LeaveFullScreen();
  // Turns the window on its side when the frame has changed between portrait and landscape, and sees a placement
  // through.
  void FollowFrame();
  void Swap();

 private:
  Vec2 PointSize() const;
  bool FillsDesktop() const;
  // Where the inside of the window stands, in the desktop's points.
  Rect InsideRect() const;
  Desktop DesktopOf() const;
  // `points` fitted to the desktop, which the window is then watched for.
  void Ask(Vec2 points);
  void Apply(Vec2 size);
  void Release();
  [[noreturn]] void Fail(std::string_view what);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool landscapeFrame_ = false;
  std::optional<SizeRequest> request_;
  // What the request asked for, before it was fitted to the desktop.
  Vec2 wanted_;
  KeptMiddle middle_;
  // Top, left, bottom and right, as last measured on a window that stood free.
  mutable std::array<float, 4> borders_{};
  std::optional<bool> verticalSync_;
};

}  // namespace orchard::render
