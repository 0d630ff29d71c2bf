/*
 * Opens the libraries and fills the function table, all or nothing: a single missing library or
 * function makes Load return null.
 */
#include "engine/video/ffmpeg.h"

#include <dlfcn.h>

#include <optional>

#include "engine/base/log.h"

namespace orchard::video {
namespace {

// The versions whose headers this was compiled against. They bring the codec and utility libraries with them.
constexpr const char* kLibraries[] = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

std::optional<FFmpeg> Bind() {
  FFmpeg av;
  bool complete = true;
  // Global scope lets the lookups below find the functions, and `complete` stops further calls
  // after a failure, so dlerror still tells of the first one.
  for (const char* library : kLibraries) complete = complete && dlopen(library, RTLD_LAZY | RTLD_GLOBAL);

#define ORCHARD_BIND(name) \
  complete = complete && (av.name = reinterpret_cast<decltype(av.name)>(dlsym(RTLD_DEFAULT, #name)));
  ORCHARD_FFMPEG_FUNCTIONS(ORCHARD_BIND)
#undef ORCHARD_BIND

  if (!complete) {
    const char* reason = dlerror();
    log::Warning("Movies cannot be played: {}", reason ? reason : "FFmpeg is missing");
    return std::nullopt;
  }
  av.av_log_set_level(AV_LOG_QUIET);
  return av;
}

}  // namespace

const FFmpeg* FFmpeg::Load() {
  // Bound once; a failure is remembered as well, and not tried or logged again.
  static const std::optional<FFmpeg> av = Bind();
  return av ? &*av : nullptr;
}

}  // namespace orchard::video
