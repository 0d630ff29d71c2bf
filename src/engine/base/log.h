// The process-wide log. Never give it a token, a code, a password or an answer's body.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string_view>

namespace orchard::log {

enum class Level { kDebug, kInfo, kWarning, kError, kOff };

std::optional<Level> ParseLevel(std::string_view name);
void SetLevel(Level level);

// Also hands every line, of any level, to `listener`. An empty function removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kDebug, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, format, fmt::make_format_args(args...));
}

}  // namespace orchard::log
