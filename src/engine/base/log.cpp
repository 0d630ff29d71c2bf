/*
 * Formats log lines and sends them to a coloured stderr logger and, if one is set, to a listener.
 * The logger filters by its own level, while the listener gets lines of lower levels too. Level
 * values index the table of names and spdlog levels, so both must keep the same order.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>

#include "engine/base/log_context.h"

namespace orchard::log {
namespace {

struct LevelName {
  std::string_view name;
  spdlog::level::level_enum sinkLevel;
};

// In the order of `Level`.
constexpr std::array<LevelName, 5> kLevels{{{"debug", spdlog::level::debug},
                                            {"info", spdlog::level::info},
                                            {"warning", spdlog::level::warn},
                                            {"error", spdlog::level::err},
                                            {"off", spdlog::level::off}}};

std::function<void(Level, std::string_view)> extraListener;

spdlog::logger& Logger() {
  // Made once, on first use; spdlog throws if a logger's name is registered twice.
  static const auto logger = [] {
    auto created = spdlog::stderr_color_mt("orchard");
    created->set_pattern("%H:%M:%S.%e %^%l%$: %v");
    // Until SetLevel is called, debug and info lines do not reach stderr.
    created->set_level(spdlog::level::warn);
    return created;
  }();
  return *logger;
}

}  // namespace

std::optional<Level> ParseLevel(std::string_view name) {
  for (size_t i = 0; i < kLevels.size(); ++i) {
    if (kLevels[i].name == name) return static_cast<Level>(i);
  }
  return std::nullopt;
}

void SetLevel(Level level) { Logger().set_level(kLevels[static_cast<size_t>(level)].sinkLevel); }

void SetListener(std::function<void(Level, std::string_view)> listener) { extraListener = std::move(listener); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  const auto sinkLevel = kLevels[static_cast<size_t>(level)].sinkLevel;
  // Skips the formatting when nobody would receive the line.
  if (!extraListener && !Logger().should_log(sinkLevel)) return;
  const bool placed = level >= Level::kWarning && !context.empty();
  const std::string line = (placed ? context + ": " : "") + fmt::vformat(format, args);
  if (extraListener) extraListener(level, line);
  // Passed as a finished string, so braces in the text are not read as a format again.
  Logger().log(sinkLevel, spdlog::string_view_t(line));
}

}  // namespace orchard::log
