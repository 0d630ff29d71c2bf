/*
 * Counts finished scenarios in the preferences and, when an advert is due, loads it and raises the
 * flag that ShowInterstitialScript polls.
 */
#include "assets/adverts/story_interstitials.h"

#include "assets/adverts/show_interstitial_script.h"
#include "core/preference_keys.h"
#include "engine/base/frame_time.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

constexpr double kInterstitialPatienceSeconds = 5;

Routine<> PrepareInterstitial() {
  ShowInterstitialScript& advert = ShowInterstitialScript::Instance();
  advert.LoadInterstitial();
  const double deadline = frame::RealSeconds() + kInterstitialPatienceSeconds;
  while (!advert.IsReady() && frame::RealSeconds() < deadline) co_await NextFrame();
  // After a timeout this also withdraws an earlier request that was still waiting.
  advert.isShowInterstitial = advert.IsReady();
}

}  // namespace

Routine<> ScheduleInterstitial(int nextStage) {
  if (prefs::GetInt(keys::kStoryInterstitialStart) == 1) {
    const int count = prefs::GetInt(keys::kShowStoryInterstitialCount);
    if (count == 1) co_await PrepareInterstitial();
    // After the first advert the count runs 0, 1, 0: the next scenario only counts, the one after
    // it prepares an advert. The count restarts even if none loaded.
    prefs::SetInt(keys::kShowStoryInterstitialCount, count == 1 ? 0 : count + 1);
  } else if (nextStage >= 2) {
    co_await PrepareInterstitial();
    prefs::SetInt(keys::kStoryInterstitialStart, 1);
  }
  prefs::Save();
}

}  // namespace orchard
