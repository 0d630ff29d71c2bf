// Moments and their form on the wire, always in UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orchard::server {

// Seconds since 1970, or a length of time.
using Time = std::int64_t;

constexpr Time kHour = Time{60} * 60;
constexpr Time kDay = 24 * kHour;

Time SystemTime();

// "yyyy-MM-dd HH:mm:ss".
std::string FormatTime(Time time);
std::optional<Time> ParseTime(const std::string& text);

}  // namespace orchard::server
