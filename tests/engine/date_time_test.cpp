/*
 * Checks date arithmetic, strict parsing and local time against fixed dates; the zone and clock
 * source set in the last test hold for the whole process, so it resets both before it ends.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/base/clock.h"

namespace orchard {
namespace {

TEST(DateTime, ReachesBackToYearOneAndRollsOver) {
  EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
  EXPECT_EQ((DateTime::UnixEpoch() - DateTime()).Days(), 719162);
  EXPECT_EQ((DateTime(2023, 12, 31, 23) + TimeSpan::FromHours(1)).Format("yyyy M/d H:mm"), "2024 1/1 0:00");
  // Parts out of range are clamped, not carried over: day 31 becomes 29 and hour 99 becomes 23.
  EXPECT_EQ(DateTime(2024, 2, 31, 99), DateTime(2024, 2, 29, 23));
}

TEST(DateTime, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2019-03-07 23:10:05.999999"), DateTime(2019, 3, 7, 23, 10, 5));
  EXPECT_EQ(DateTime::Parse("2019-03-07"), DateTime(2019, 3, 7));
  for (const char* bad : {"", "soon", "2023-02-29 00:00:00", "2019-03-07 24:00:00", "2019-03-07 1:2", "0-1-1"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, LocalTimeFollowsTheZoneAcrossAClockChange) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  clock::SetSource([] { return DateTime(2024, 3, 31, 1, 30); });
  // Clocks jump from 2:00 to 3:00 that night, so 1:30 UTC is already 3:30 local time.
  EXPECT_EQ(clock::LocalNow(), DateTime(2024, 3, 31, 3, 30));
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUtc(), DateTime(2024, 3, 31, 0, 30));
  clock::SetSource({});
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace orchard
