/*
 * Converts between seconds and their UTC text, with parsing built on formatting.
 */
#include "server/base/time.h"

#include <fmt/format.h>

#include <ctime>

namespace orchard::server {

Time SystemTime() { return std::time(nullptr); }

std::string FormatTime(Time time) {
  const std::time_t seconds = time;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::optional<Time> ParseTime(const std::string& text) {
  std::tm utc{};
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &utc)) return std::nullopt;
  // "2023-02-30 00:00:00" may pass strptime, but timegm makes it the 2nd of March, whose text
  // differs, so nothing is returned.
  const Time time = timegm(&utc);
  // Writing it back catches the 30th of February and trailing text.
  return FormatTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace orchard::server
