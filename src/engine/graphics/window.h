// The system's window and its graphics context.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/window_options.h"

struct SDL_Window;

namespace orchard::render {

class Window {
 public:
  // Throws `std::runtime_error` with the reason when the system refuses.
  explicit Window(const display::Options& options);
  Window(const Window&) = delete;
  ~Window();

  Vec2 PixelSize() const;
  void Resize(Vec2 pixels);
  // Also undoes maximising.
  void LeaveFullScreen();
  // Turns the window on its side when the frame has changed between portrait and landscape.
  void FollowFrame();
  void Swap();

 private:
  void Release();
  [[noreturn]] void Fail(std::string_view what);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool landscapeFrame_ = false;
  std::optional<bool> verticalSync_;
};

}  // namespace orchard::render
