/*
 * Converts between calendar fields, text and the milliseconds since year 1 that a DateTime holds.
 * The calendar work is left to std::chrono, and the zone offset comes from the C library for the
 * moment in question. Constructing clamps parts that are out of range, and Parse relies on this to
 * detect them.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace orchard {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kYearOne = chrono::year(1) / 1 / 1;

// Goes through Date() so that the day count is taken from a midnight.
chrono::year_month_day CalendarDay(DateTime time) { return kYearOne + chrono::days((time.Date() - DateTime()).Days()); }

TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).TotalMilliseconds() / 1000;
  std::tm local{};
  // A moment the C library cannot convert gets a zero offset, so it reads the same in local time
  // and UTC.
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(local.tm_gmtoff) : TimeSpan();
}

// Absent unless there are exactly three pieces and all of them parse as integers.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text, char separator) {
  const auto pieces = Split(text, separator);
  if (pieces.size() != 3) return std::nullopt;
  const auto a = ParseInt(pieces[0]), b = ParseInt(pieces[1]), c = ParseInt(pieces[2]);
  if (!a || !b || !c) return std::nullopt;
  return std::array{*a, *b, *c};
}

}  // namespace

int DaysInMonth(int year, int month) {
  const auto last = chrono::year(year) / std::clamp(month, 1, 12) / chrono::last;
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The year is clamped before the day, because the length of February depends on it: 31 February
  // 2023 becomes the 28th, but in 2024 the 29th.
  year = std::clamp(year, 1, 9999);
  const chrono::sys_days date =
      chrono::year(year) / std::clamp(month, 1, 12) / std::clamp(day, 1, DaysInMonth(year, month));
  sinceYearOne_ = TimeSpan::FromDays((date - kYearOne).count()) + TimeSpan::FromHours(std::clamp(hour, 0, 23)) +
                  TimeSpan::FromMinutes(std::clamp(minute, 0, 59)) + TimeSpan::FromSeconds(std::clamp(second, 0, 59));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto halves = Split(Trim(text), ' ');
  const auto date = ThreeNumbers(halves[0], '-');
  // A bare date gets midnight, and "12:30:05.250" is cut to "12:30:05".
  const auto time = ThreeNumbers(halves.size() > 1 ? Split(halves[1], '.')[0] : "0:0:0", ':');
  if (halves.size() > 2 || !date || !time) return std::nullopt;
  const DateTime parsed((*date)[0], (*date)[1], (*date)[2], (*time)[0], (*time)[1], (*time)[2]);
  // A part that the constructor had to move no longer equals what was read: "2023-02-30" comes
  // back as day 28 and is refused.
  const bool inRange = *date == std::array{parsed.Year(), parsed.Month(), parsed.Day()} &&
                       *time == std::array{parsed.Hour(), parsed.Minute(), parsed.Second()};
  return inRange ? std::optional(parsed) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day())); }

TimeSpan DateTime::TimeOfDay() const {
  // Days() truncates toward zero, so a moment before year 1 leaves a negative rest. One hour
  // before it, the rest is -1 hour, and adding a day gives 23:00.
  const TimeSpan rest = sinceYearOne_ - TimeSpan::FromDays(sinceYearOne_.Days());
  return rest < TimeSpan() ? rest + TimeSpan::FromDays(1) : rest;
}

std::string DateTime::Format(std::string_view pattern) const {
  // Longer marks come before their shorter forms, or "MM" would be replaced as two separate "M".
  // The mark's length is also the least width: March is "03" for MM and "3" for M. Letters of
  // plain words in a pattern are replaced too if they match a mark.
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"M", Month()},
                                                     {"dd", Day()},    {"d", Day()},     {"HH", Hour()},
                                                     {"H", Hour()},    {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [mark, value] : fields) text = ReplaceAll(text, mark, fmt::format("{:0{}}", value, mark.size()));
  return text;
}

DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

// The offset depends on the moment that is sought, so a first guess picks the side of a clock change.
DateTime DateTime::ToUtc() const { return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this)); }

}  // namespace orchard
