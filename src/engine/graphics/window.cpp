/*
 * Opens an SDL window with an OpenGL ES 3 context, presents what is drawn and keeps the window's
 * shape in step with the frame's. A size that must fit the desktop goes through `Ask`, which notes
 * the wish, starts a `SizeRequest` and applies the fitted size. `FollowFrame` then judges that
 * request on later calls, asking again or dropping it once settled. `Resize` goes round all this
 * and sets a size without watching it. SDL counts windows in points and drawing in pixels, so
 * sizes are converted between the two.
 */
#include "engine/graphics/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/frame_time.h"
#include "engine/scene/object.h"

namespace orchard::render {
namespace {

constexpr int kSmallestSide = 180;
// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;

// In points. A frame of 1080 × 1920 on a usable desktop of 1920 × 1040 is scaled by 0.92 × 1040 /
// 1920, to about 538 × 957. Without a known desktop it is the frame's own size.
Vec2 LargestFittingSize() {
  const Vec2 frame = WorldRoot().ActualSize();
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
  return frame * kDesktopShare * std::min(desktop.w / frame.x, desktop.h / frame.y);
}

bool IsLandscape(Vec2 size) { return size.x > size.y; }

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Without a desktop, SDL falls back on drivers that show nothing.
bool DriverShowsWindows() {
  // A driver named by the hint was chosen on purpose, as the constructor does for an offscreen
  // window, so it passes whatever it is.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const display::Options& options) {
  if (options.offscreen) {
    // The override outranks a driver named in the environment. It must be set before the video
    // subsystem starts, which is when SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  if (!DriverShowsWindows()) {
    // SDL started without an error, so `Fail` would have no reason to report.
    SDL_SetError("no desktop answers");
    Fail("There is no display");
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // An offscreen window only carries the context.
  const Vec2 size = options.offscreen ? Vec2{1, 1} : options.size.value_or(LargestFittingSize());
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
                             std::lround(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("The window cannot be opened");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  // The window was created with the size taken as points. Only now can the drawable's pixels be
  // measured and the size be corrected on a dense display.
  if (options.size) Resize(*options.size);
}

Window::~Window() { Release(); }

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Drops a watched request, which would otherwise fight the new size. Where 800 points are 1600
// pixels wide, 1200 pixels are set as 600 points.
void Window::Resize(Vec2 pixels) {
  request_.reset();
  if (pixels == PixelSize()) return;
  int points = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  const Vec2 size = pixels * (points / PixelSize().x);
  SDL_SetWindowSize(window_, std::lround(size.x), std::lround(size.y));
}

// Unlike `Resize`, this fits the size to the desktop, moves the window to suit and watches the
// outcome.
void Window::Place(Vec2 pixels) { Ask(pixels * (PointSize().x / PixelSize().x)); }

void Window::LeaveFullScreen() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
}

// The frame's turn is judged once, when it comes; the window's size is judged as long as a request is watched, since
// what the system tells of it right after a request may not be the window manager's last word.
void Window::FollowFrame() {
  const bool landscape = IsLandscape(WorldRoot().ActualSize());
  const bool turned = std::exchange(landscapeFrame_, landscape) != landscape;
  // A screen that has just asked for a size of the frame's shape knows best.
  if (turned && (!request_ || IsLandscape(request_->Size()) != landscape)) {
    // The old request has the wrong shape now, so it goes even when the window fills the desktop
    // and no new one is made.
    request_.reset();
    if (!FillsDesktop() && IsLandscape(PointSize()) != landscape) Ask(LargestFittingSize());
    return;
  }
  if (!request_) return;
  switch (request_->Judge(PointSize(), FillsDesktop(), Now(), DesktopOf().Holds(InsideRect()))) {
    case SizeRequest::Verdict::kWatching: return;
    case SizeRequest::Verdict::kAskAgain: {
      // Fitted afresh from the size first wanted, not from the last fitted one, since the borders
      // may have become known in between.
      request_->Refit(FittingSize(wanted_, DesktopOf()));
      return Apply(request_->Size());
    }
    case SizeRequest::Verdict::kSettled: request_.reset(); return;
  }
}

Vec2 Window::PointSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::FillsDesktop() const {
  return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN);
}

Rect Window::InsideRect() const {
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
  return {corner, corner + PointSize()};
}

Desktop Window::DesktopOf() const {
  SDL_Rect usable;
  // The display index is negative when SDL cannot tell it; the first display stands in then.
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) {
    // With no known bounds the area is made so large that it hardly limits a window.
    return {.usable = {{}, {1e6f, 1e6f}}};
  }
  // Without a window manager there is no border. A maximised window, and one just leaving that state, may tell of
  // none or of other ones than those that it has when it stands free, so the last of those is kept.
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && !FillsDesktop() &&
      top + left + bottom + right > 0) {
    // Kept in SDL's order of top, left, bottom, right, which the indices below rely on.
    borders_ = {static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
                static_cast<float>(right)};
  }
  const Vec2 corner{static_cast<float>(usable.x), static_cast<float>(usable.y)};
  return {.usable = {corner, corner + Vec2{static_cast<float>(usable.w), static_cast<float>(usable.h)}},
          .titleBar = borders_[0],
          .left = borders_[1],
          .right = borders_[3],
          .bottom = borders_[2]};
}

// `wanted_` keeps the size before fitting, for `FollowFrame` to fit again.
void Window::Ask(Vec2 points) {
  wanted_ = points;
  const Vec2 size = FittingSize(points, DesktopOf());
  request_.emplace(size, Now());
  Apply(size);
}

void Window::Apply(Vec2 size) {
  // Worked out before the resize, while `InsideRect` still tells the window's present place and
  // size.
  const Vec2 corner = middle_.Corner(InsideRect(), size, DesktopOf());
  SDL_SetWindowSize(window_, std::lround(size.x), std::lround(size.y));
  SDL_SetWindowPosition(window_, std::lround(corner.x), std::lround(corner.y));
}

void Window::Swap() {
  // The swap interval is touched only when the setting differs from the one last applied.
  if (std::exchange(verticalSync_, frame::verticalSync) != frame::verticalSync) {
    SDL_GL_SetSwapInterval(frame::verticalSync ? 1 : 0);
  }
  SDL_GL_SwapWindow(window_);
}

// The context goes before its window, and both before the subsystem. Either may be null when the
// constructor fails halfway.
void Window::Release() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Cleans up itself, because a constructor that throws never gets its destructor run. SDL's error
// is read first, since the calls in `Release` may replace it.
void Window::Fail(std::string_view what) {
  const std::string reason = fmt::format("{}: {}", what, SDL_GetError());
  Release();
  throw std::runtime_error(reason);
}

}  // namespace orchard::render
