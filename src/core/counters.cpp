/*
 * Keeps two refilling gauges and the times of the login bonus, the free adverts and the review
 * prompt in the preferences. Both gauges run on one Gauge type, which refers to the header's
 * variables, so the public gauge functions only pass calls on to kStory or kMiniGame. Init comes
 * first, to bring the stored amount and the next refill into memory; after that Get and Add refill
 * when due, and an accepted Set saves.
 */
#include "core/counters.h"

#include <span>
#include <utility>

#include "core/clock_approval.h"
#include "core/preference_keys.h"
#include "engine/base/clock.h"

namespace orchard::QARVMainSystem {
namespace {

constexpr TimeSpan kOneDay = TimeSpan::FromDays(1);
constexpr TimeSpan kFreeWatchWait = TimeSpan::FromHours(12);
constexpr int kLaunchesBeforeFirstReview = 2;
constexpr int kLaunchesBetweenReviews = 19;

std::string PartKey(keys::DateTimeGroup group, const std::string& part) {
  return group.stem + ("_" + part) + group.suffix;
}

// A time that was never stored reads as midnight on 1 January of the year 1, so it counts as long
// past.
DateTime Stored(keys::DateTimeGroup group) {
  const auto part = [&](const char* name, int fallback) { return prefs::GetInt(PartKey(group, name), fallback); };
  return {part("year", 1), part("month", 1), part("day", 1), part("hour", 0), part("minute", 0), part("second", 0)};
}

void Store(keys::DateTimeGroup group, DateTime time) {
  const std::pair<const char*, int> parts[] = {{"year", time.Year()},     {"month", time.Month()},
                                               {"day", time.Day()},       {"hour", time.Hour()},
                                               {"minute", time.Minute()}, {"second", time.Second()}};
  for (const auto& [name, value] : parts) prefs::SetInt(PartKey(group, name), value);
}

struct Gauge {
  int& value;
  DateTime& nextRefill;
  int full;
  const char* key;
  keys::DateTimeGroup lastRefill;
  std::span<const int> refillHours;

  void Init() const {
    Schedule();
    Set(prefs::GetInt(key, full));
  }

  // Starts from the first hour on the day after the last refill, then lets a later hour of the
  // same day win. So refillHours must not be empty, and its earliest hour must stand first. With 5
  // and 17, a refill at 06:30 leads to 17:00 that day, and one at 18:00 to 05:00 the next.
  void Schedule() const {
    const DateTime last = Stored(lastRefill);
    nextRefill = last.Date() + kOneDay + TimeSpan::FromHours(refillHours.front());
    for (const int hour : refillHours) {
      if (last.Hour() < hour) nextRefill = std::min(nextRefill, last.Date() + TimeSpan::FromHours(hour));
    }
  }

  void RefillIfDue() const {
    const DateTime now = clock::LocalNow();
    if (!ClockApproval::isCheckOK || now <= nextRefill) return;
    // Stored before the other two steps: Set saves this time together with the amount, and
    // Schedule reads it back.
    Store(lastRefill, now);
    Set(full);
    Schedule();
  }

  int Get() const {
    RefillIfDue();
    return value;
  }

  // Takes 64 bits so that the sum in Add cannot overflow an int. A gauge of 3 less 4 arrives as -1
  // and is refused, with nothing changed.
  bool Set(int64_t amount) const {
    if (amount < 0 || !std::in_range<int>(amount)) return false;
    value = static_cast<int>(amount);
    prefs::SetInt(key, value);
    prefs::Save();
    return true;
  }

  bool Add(int64_t amount) const { return Set(Get() + amount); }
};

constexpr int kStoryRefillHours[] = {5};
constexpr int kMiniGameRefillHours[] = {5, 17};
constexpr Gauge kStory{storyGauge,        StoryGaugeResetNextDateTime, storyGaugeMax,
                       keys::kStoryGauge, keys::kLastStoryRefill,      kStoryRefillHours};
constexpr Gauge kMiniGame{miniGameGauge,        MiniGameGaugeResetNextDateTime, miniGameGaugeMax,
                          keys::kMinigameGauge, keys::kLastMinigameRefill,      kMiniGameRefillHours};

}  // namespace

void StoryGaugeInit() { kStory.Init(); }
void SetStoryGaugeResetNextTime() { kStory.Schedule(); }
void StoryGaugeRecoverTimeCheck() { kStory.RefillIfDue(); }
int StoryGaugeGet() { return kStory.Get(); }
bool StoryGaugeSet(int value) { return kStory.Set(value); }
bool StoryGaugeAdd(int value) { return kStory.Add(value); }
// Widened before the minus, since the lowest int has no positive counterpart.
bool StoryGaugeDec(int value) { return kStory.Add(-int64_t{value}); }

void MiniGameGaugeInit() { kMiniGame.Init(); }
void SetMiniGameGaugeResetNextTime() { kMiniGame.Schedule(); }
void MiniGameGaugeRecoverTimeCheck() { kMiniGame.RefillIfDue(); }
int MiniGameGaugeGet() { return kMiniGame.Get(); }
bool MiniGameGaugeSet(int value) { return kMiniGame.Set(value); }
bool MiniGameGaugeAdd(int value) { return kMiniGame.Add(value); }
bool MiniGameGaugeDec(int value) { return kMiniGame.Add(-int64_t{value}); }

// Only raises the flag; SaveLoginBonusTime lowers it. After a bonus on the 3rd at 23:50, the next
// is due just after 00:00 on the 4th.
void CheckLoginBonusTime() {
  if (clock::LocalNow() > Stored(keys::kLastLoginBonus).Date() + kOneDay) isLoginBonus = true;
}

void SaveLoginBonusTime() {
  Store(keys::kLastLoginBonus, clock::LocalNow());
  prefs::Save();
  isLoginBonus = false;
}

DateTime GetWatchRecoveryTime_FREE() { return Stored(keys::kWatchAdsRecovery); }

void UpdateWatchRecoveryTime_FREE() {
  const int earlierViews = prefs::GetInt(keys::kWatchAdsLimitCount);
  // With a maximum of 3, the view that finds 2 earlier ones ends the period: the count returns to
  // 0 and the wait begins.
  const bool lastOfPeriod = earlierViews >= FREE_WATCH_DAY_MAX - 1;
  prefs::SetInt(keys::kWatchAdsLimitCount, lastOfPeriod ? 0 : earlierViews + 1);
  if (lastOfPeriod) Store(keys::kWatchAdsRecovery, clock::LocalNow() + kFreeWatchWait);
  prefs::Save();
}

void UpdateReviewRecoveryTime(int adddays, bool isUpdateOtherThanTimeSetting) {
  if (isUpdateOtherThanTimeSetting) {
    prefs::SetInt(keys::kReviewDisplayed, 1);
    prefs::SetInt(keys::kNumberOfActivationsToReviewDisplay, 0);
  }
  Store(keys::kReviewRecovery, clock::LocalNow() + TimeSpan::FromDays(adddays));
  prefs::Save();
}

bool ReviewRecoveryCheck() {
  return prefs::GetInt(keys::kReviewDisplayed) != 0 && ReviewRecoveryTimeGet() < TimeSpan();
}

// Negative once the stored time has passed.
TimeSpan ReviewRecoveryTimeGet() { return Stored(keys::kReviewRecovery) - clock::LocalNow(); }

bool HasReviewRecoveryTime() { return prefs::HasKey(PartKey(keys::kReviewRecovery, "year")); }

bool IsReviewDue() {
  const int launches = prefs::GetInt(keys::kNumberOfActivationsToReviewDisplay);
  // The first prompt needs a count of at least 3; a later one needs 20, or a recovery time that
  // has passed.
  if (prefs::GetInt(keys::kReviewDisplayed) == 0) return launches > kLaunchesBeforeFirstReview;
  return launches > kLaunchesBetweenReviews || ReviewRecoveryCheck();
}

}  // namespace orchard::QARVMainSystem
