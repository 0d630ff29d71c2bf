// How the player's language writes a name, a date and a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace orchard {

// Family name first in Japanese, with `japaneseGap` between; given name first and a space in the other languages.
std::string FullName(std::string_view family, std::string_view given, std::string_view japaneseGap = " ");
// A Western name, such as a resident's: given name first in every language, Japanese putting a middle dot between
// ("レン・ホーソーン").
std::string WesternFullName(std::string_view family, std::string_view given);
// A date and time as the player's language writes them, to the minute ("2026年12月8日 7:05", "Dec 8, 2026, 07:05",
// "08.12.2026, 07:05", "08/12/2026 07:05").
std::string ShownDateTime(const DateTime& time);
// A day from the server, such as a birthday, as the player's language writes it, the year included ("2000年2月29日").
// A text that is not a date stays as it is.
std::string ShownDate(std::string_view date);
// A time left as the player's language writes it, the same on every screen: days and hours from a whole day on, else
// hours and minutes, the minutes with two digits and in Japanese the hours too ("05 時間 07 分", "5 Std. 07 Min.",
// "2 Tg. 3 Std."). A time that has passed reads as none left.
std::string TimeLeft(TimeSpan left);
// `text` with its "[days]", "[hours]" and "[minutes]" filled in as `TimeLeft` writes them.
std::string WithTimeLeft(std::string text, TimeSpan left);
// A share in percent as the player's language writes it: German and French put a space that does not break before the
// sign ("45 %"), Japanese and English none ("45%").
std::string ShownPercent(int64_t percent);
// A month and day as the player's language writes them, without leading zeros ("3月7日", "Mar 7", "7.3.", "7/3");
// empty for a month or day that no calendar has.
std::string ShownMonthAndDay(int month, int day);

}  // namespace orchard
