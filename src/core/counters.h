// The counters that the device keeps by itself. All times are local, and every change is saved at once.
#pragma once

#include "engine/base/date_time.h"

namespace orchard::QARVMainSystem {

inline constexpr int storyGaugeMax = 5;
inline constexpr int miniGameGaugeMax = 5;
inline constexpr int FREE_WATCH_DAY_MAX = 3;
inline constexpr int kDaysBetweenReviews = 122;

// Story tickets. At 05:00 they become exactly 5, but only once the server has confirmed the clock. Get, Add and Dec
// check for that first; Set, Add and Dec refuse a negative result.
inline int storyGauge = storyGaugeMax;
inline DateTime StoryGaugeResetNextDateTime;
void StoryGaugeInit();
void SetStoryGaugeResetNextTime();
void StoryGaugeRecoverTimeCheck();
int StoryGaugeGet();
bool StoryGaugeSet(int value);
bool StoryGaugeAdd(int value);
bool StoryGaugeDec(int value);

// Mini-game stamina: the same, at 05:00 and 17:00.
inline int miniGameGauge = miniGameGaugeMax;
inline DateTime MiniGameGaugeResetNextDateTime;
void MiniGameGaugeInit();
void SetMiniGameGaugeResetNextTime();
void MiniGameGaugeRecoverTimeCheck();
int MiniGameGaugeGet();
bool MiniGameGaugeSet(int value);
bool MiniGameGaugeAdd(int value);
bool MiniGameGaugeDec(int value);

// The login bonus falls due after the midnight that follows the last one.
inline bool isLoginBonus = false;
inline bool isLoginBonusDebug = false;
void CheckLoginBonusTime();
void SaveLoginBonusTime();

// A free advert may be watched once this time has passed. Every third view moves it twelve hours ahead.
DateTime GetWatchRecoveryTime_FREE();
void UpdateWatchRecoveryTime_FREE();

// The review prompt may return in `adddays` days. The flag also marks it as shown and restarts the count of launches.
void UpdateReviewRecoveryTime(int adddays, bool isUpdateOtherThanTimeSetting);
// It was shown, and its time has come again.
bool ReviewRecoveryCheck();
TimeSpan ReviewRecoveryTimeGet();
// Whether a time for the prompt's return was ever stored; until then that time reads as the year 1.
bool HasReviewRecoveryTime();
// Asked when a scenario has taken the last story ticket.
bool IsReviewDue();

}  // namespace orchard::QARVMainSystem
