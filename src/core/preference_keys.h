// Every key of the preferences, with its type where that is not an integer, and its default where that is not 0.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

namespace orchard::keys {

// The account and the first run.
constexpr const char* kUserToken = "qarv_user_token";                // text
constexpr const char* kUserId = "qarv_user_id";                      // -1
constexpr const char* kTransferCode = "qarv_transfer_code";          // text
constexpr const char* kTransferPassword = "qarv_transfer_password";  // text: a salted hash, never the password
constexpr const char* kDeviceId = "qarv_device_id";                  // text
// Text: the request key of a registration whose account is not stored yet, sent again by the next start so that the
// server answers it with the same account.
constexpr const char* kRegistrationKey = "qarv_registration_key";
// 1 from the moment a take-over is sent until its answer has replaced the account here or the server has refused it.
// Only the player can finish one that was cut short: the device keeps no password for it.
constexpr const char* kTransferUnfinished = "qarv_transfer_unfinished";
constexpr const char* kFirstStartup = "qarv_first_startup";
constexpr const char* kFirstPrivacyPolicy = "qarv_first_privacy_policy";
constexpr const char* kLanguageType = "qarv_language_type";  // 2

// Texts: when the asset list of each language was last fetched.
constexpr const char* kTimestamps[] = {"qarv_timestamp_ja", "qarv_timestamp_de", "qarv_timestamp_fr",
                                       "qarv_timestamp_en"};
inline std::string Timestamp(std::string_view languageCode) { return "qarv_timestamp_" + std::string(languageCode); }

// Characters, events and stories.
constexpr const char* kSelectCharaNumber = "qarv_select_chara_number";
constexpr const char* kCharaSelected = "qarv_chara_selected";
constexpr const char* kCharaSelectStart = "qarv_chara_select_start";
constexpr const char* kEventRouteId = "qarv_event_route_id";  // text
constexpr const char* kEventEndAfterFlag = "qarv_event_end_after_flag";
constexpr const char* kEventLimitOver = "qarv_event_limit_over";  // text: the title of the event that ran out
// 1 once the scenario's mission gate is due, 2 once it was shown.
inline std::string Mission(std::string_view scenarioID) { return std::string(scenarioID) + "_Mission"; }

// Counters.
constexpr const char* kStoryGauge = "qarv_story_gauge";        // 5
constexpr const char* kMinigameGauge = "qarv_minigame_gauge";  // 5
constexpr const char* kWatchAdsLimitCount = "qarv_watch_ads_limit_count";
constexpr const char* kReviewDisplayed = "qarv_review_displayed";
constexpr const char* kNumberOfActivationsToReviewDisplay = "qarv_number_of_activations_to_review_display";
constexpr const char* kResumeCount = "qarv_resume_count";
// Text: the request keys, divided by spaces, of the kept acts whose share on this device is done (their tickets taken,
// their grant counted). It is saved with what it marks, in the same write.
constexpr const char* kKeptActsDone = "qarv_kept_acts_done";

// A local date and time is six integers: the stem, then "_year" to "_second", then the suffix.
struct DateTimeGroup {
  const char* stem;
  const char* suffix = "";
};
constexpr DateTimeGroup kLastStoryRefill{"qarv_last_date_time"};
constexpr DateTimeGroup kLastMinigameRefill{"qarv_last_date_time", "_minigame"};
constexpr DateTimeGroup kLastLoginBonus{"qarv_last_date_time", "_loginbonus"};
constexpr DateTimeGroup kWatchAdsRecovery{"qarv_watch_ads_recovery_date_time"};
constexpr DateTimeGroup kReviewRecovery{"qarv_review_recovery_date_time"};

// The player's settings: floats, read with -1 for "never changed".
constexpr const char* kMessageTextTransparent = "qarv_message_text_transparent";
constexpr const char* kMessageTransparent = "qarv_message_transparent";
constexpr const char* kMessageSpeed = "qarv_message_speed";
constexpr const char* kVoiceVolume = "qarv_voice_volume";
constexpr const char* kBgmVolume = "qarv_bgm_volume";
constexpr const char* kSeVolume = "qarv_se_volume";
// Those that only the story's settings screen changes, stored when the player applies them: floats read with -1 for
// "never changed", and integers read only where present (1 on, 0 off; the system voice is its chooser's index).
constexpr const char* kAutoSpeed = "qarv_auto_speed";
constexpr const char* kSkipSpeed = "qarv_skip_speed";
constexpr const char* kForceSkip = "qarv_force_skip";
constexpr const char* kFaceWindow = "qarv_face_window";
constexpr const char* kStoryVoices = "qarv_story_voices";
constexpr const char* kSystemVoice = "qarv_system_voice";

// 1 once done or shown.
constexpr const char* kLoginbonusAdReward = "qarv_loginbonus_ad_reward";
constexpr const char* kMentalAlert = "qarv_mental_alert";
constexpr const char* kMentalPrivacyPolicy = "qarv_mental_privacy_policy";
constexpr const char* kProloguePop1 = "qarv_prologue_pop1";
constexpr const char* kProloguePop2 = "qarv_prologue_pop2";
constexpr const char* kPrologue = "qarv_prologue";
constexpr const char* kShareIncentiveRecieve = "qarv_share_incentive_recieve";
constexpr const char* kStoryInterstitialStart = "qarv_story_interstitial_start";
constexpr const char* kAttributionTutorialEnd = "qarv_attribution_tutorial_end";
constexpr const char* kAttributionNameInput = "qarv_attribution_name_input";
inline std::string InfoId(int id) { return "qarv_info_id_" + std::to_string(id); }
inline std::string ReadedUpdateInfoId(int id) { return "qarv_readed_update_info_id_" + std::to_string(id); }
inline std::string ReadedBugInfoId(int id) { return "qarv_readed_bug_info_id_" + std::to_string(id); }

// Present from a purchase's grant until its confirmation to the store.
inline std::string GrantedPurchase(std::string_view transactionID) {
  return "qarv_granted_purchase_" + std::string(transactionID);
}

// Scenarios finished since the last interstitial advert.
constexpr const char* kShowStoryInterstitialCount = "qarv_show_story_interstitial_count";

}  // namespace orchard::keys
