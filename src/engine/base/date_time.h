// Dates and spans of time, exact to the millisecond and reaching back to year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromMilliseconds(int64_t count) { return TimeSpan(count); }
  static constexpr TimeSpan FromSeconds(int64_t count) { return FromMilliseconds(count * 1000); }
  static constexpr TimeSpan FromMinutes(int64_t count) { return FromSeconds(count * 60); }
  static constexpr TimeSpan FromHours(int64_t count) { return FromMinutes(count * 60); }
  static constexpr TimeSpan FromDays(int64_t count) { return FromHours(count * 24); }

  // The components, each with the sign of the span: 26 hours are 1 day and 2 hours.
  constexpr int Days() const { return static_cast<int>(milliseconds_ / 86'400'000); }
  constexpr int Hours() const { return static_cast<int>(milliseconds_ / 3'600'000 % 24); }
  constexpr int Minutes() const { return static_cast<int>(milliseconds_ / 60'000 % 60); }
  constexpr int Seconds() const { return static_cast<int>(milliseconds_ / 1000 % 60); }

  constexpr int64_t TotalMilliseconds() const { return milliseconds_; }
  constexpr double TotalSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalMinutes() / 60; }
  constexpr double TotalDays() const { return TotalHours() / 24; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(milliseconds_ + other.milliseconds_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(milliseconds_ - other.milliseconds_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  explicit constexpr TimeSpan(int64_t milliseconds) : milliseconds_(milliseconds) {}

  int64_t milliseconds_ = 0;
};

// A calendar reading without a zone: the holder knows whether it is local time or UTC.
class DateTime {
 public:
  // Midnight of 1 January of year 1.
  constexpr DateTime() = default;
  // A part that is out of range is moved to the nearest that is not.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  // Reads "yyyy-MM-dd HH:mm:ss" or a bare date. A fraction of a second is dropped.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Midnight at the start of the day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const;

  // Replaces yyyy, MM, M, dd, d, HH, H, mm and ss in the pattern.
  std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime ToLocal() const;
  DateTime ToUtc() const;

  DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne_ + span); }
  DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne_ - span); }
  TimeSpan operator-(DateTime other) const { return sinceYearOne_ - other.sinceYearOne_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(TimeSpan sinceYearOne) : sinceYearOne_(sinceYearOne) {}

  TimeSpan sinceYearOne_;
};

int DaysInMonth(int year, int month);

}  // namespace orchard
