/*
 * Puts names, dates, times and shares into the player's language. Each function reads
 * `Config::languageType` at the call and returns a finished string, so a text that is already on
 * screen keeps its form until it is asked for again. The two functions for full dates share
 * `DayIn`, `TimeLeft` picks a pattern for `WithTimeLeft` to fill, and both name functions mark
 * their result to stay on one line.
 */
#include "core/written_forms.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/language.h"
#include "core/system_text_manager.h"
#include "engine/base/strings.h"
#include "engine/text/break_marks.h"

namespace orchard {
namespace {

// Read with the month minus one, so month 3 takes entry 2, "Mar".
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The day as the language writes it, the year included.
std::string DayIn(const DateTime& time) {
  switch (Config::languageType) {
    case Config::kJapanese: return fmt::format("{}年{}月{}日", time.Year(), time.Month(), time.Day());
    case Config::kEnglish: return fmt::format("{} {}", kMonths[time.Month() - 1], time.Format("d, yyyy"));
    case Config::kGerman: return time.Format("dd.MM.yyyy");
    default: return time.Format("dd/MM/yyyy");
  }
}

}  // namespace

std::string ShownDateTime(const DateTime& time) {
  switch (Config::languageType) {
    case Config::kJapanese: return DayIn(time) + time.Format(" H:mm");
    case Config::kFrench: return DayIn(time) + time.Format(" HH:mm");
    default: return DayIn(time) + time.Format(", HH:mm");
  }
}

std::string ShownDate(std::string_view date) {
  // A text that does not parse comes back unchanged, so a caller need not check it first.
  const std::optional<DateTime> day = DateTime::Parse(date);
  return day ? DayIn(*day) : std::string(date);
}

std::string ShownMonthAndDay(int month, int day) {
  // Must come before the switch: month 0 or 13 would read outside `kMonths`.
  if (month < 1 || month > 12 || day < 1 || day > 31) return "";
  switch (Config::languageType) {
    case Config::kJapanese: return fmt::format("{}月{}日", month, day);
    case Config::kEnglish: return fmt::format("{} {}", kMonths[month - 1], day);
    case Config::kGerman: return fmt::format("{}.{}.", day, month);
    default: return fmt::format("{}/{}", day, month);
  }
}

std::string ShownPercent(int64_t percent) {
  // German takes the ordinary no-break space and French the narrow one. Both keep the sign on the
  // number's line.
  constexpr Caption kBeforeSign{"", "", "\u00A0", "\u202F"};
  return fmt::format("{}{}%", percent, kBeforeSign.Now());
}

std::string WithTimeLeft(std::string text, TimeSpan left) {
  left = std::max(left, TimeSpan());
  // Looked up while the placeholder is still in the text. In Japanese, 5 hours thus read "05"
  // beside minutes but "5" beside days.
  const bool padHours = Config::languageType == Config::kJapanese && text.find("[minutes]") != std::string::npos;
  text = ReplaceAll(text, "[days]", std::to_string(left.Days()));
  text = ReplaceAll(text, "[hours]", padHours ? fmt::format("{:02}", left.Hours()) : std::to_string(left.Hours()));
  return ReplaceAll(text, "[minutes]", fmt::format("{:02}", left.Minutes()));
}

std::string TimeLeft(TimeSpan left) {
  // A negative time has no whole day, so it takes the pattern with hours and minutes, and
  // `WithTimeLeft` then raises it to zero.
  return WithTimeLeft(TextOf(left.Days() > 0 ? Etc().daysHours : Etc().hoursMinutes), left);
}

namespace {

std::string GivenFirst(std::string_view family, std::string_view given, std::string_view gap) {
  // The gap is written only between two parts, so a resident with a single name gets no stray
  // space or dot.
  std::string name =
      family.empty() || given.empty() ? fmt::format("{}{}", given, family) : fmt::format("{}{}{}", given, gap, family);
  // A name stays whole on a line.
  typography::KeepWhole(name);
  return name;
}

}  // namespace

std::string FullName(std::string_view family, std::string_view given, std::string_view japaneseGap) {
  if (Config::languageType != Config::kJapanese) return GivenFirst(family, given, " ");
  std::string name = fmt::format("{}{}{}", family, japaneseGap, given);
  typography::KeepWhole(name);
  return name;
}

std::string WesternFullName(std::string_view family, std::string_view given) {
  return GivenFirst(family, given, Config::languageType == Config::kJapanese ? "・" : " ");
}

}  // namespace orchard
