/*
 * Writes a new account's token, id and transfer code to the preferences, and clears the account
 * away again. The token is held both in memory and in the preferences, so both functions change
 * the two together.
 */
#include "core/stored_account.h"

#include "core/config.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"

namespace orchard::StoredAccount {

using namespace QARVMainSystem;

void Store(const std::string& token, std::optional<int> userID, const std::string& transferCode) {
  userToken = token;
  isUnknownToServer = hasMovedAway = false;
  prefs::SetString(keys::kUserToken, token);
  prefs::SetString(keys::kTransferCode, transferCode);
  if (userID) prefs::SetInt(keys::kUserId, *userID);
}

bool MayHaveLostAccount() {
  // An agreement to start anew settles the question, whatever copies were set aside.
  return !isNewAccountAgreed && prefs::GetString(keys::kUserToken).empty() && !prefs::SetAsideCopies().empty();
}

void Forget() {
  std::pair<const char*, int> numbers[] = {
      {keys::kLanguageType, Config::kJapanese}, {keys::kFirstStartup, 0}, {keys::kFirstPrivacyPolicy, 0}};
  // The listed number is the fallback, so a device without a saved language gets Japanese. All
  // this must be read before `DeleteAll`, which would leave nothing to carry over.
  for (auto& [key, value] : numbers) value = prefs::GetInt(key, value);
  std::vector<std::pair<const char*, std::string>> texts;
  for (const char* key : keys::kTimestamps) texts.emplace_back(key, prefs::GetString(key));

  prefs::DeleteAll();
  for (const auto& [key, value] : numbers) prefs::SetInt(key, value);
  for (const auto& [key, value] : texts) prefs::SetString(key, value);
  // The inner assignment fills the gauge in memory, and the same value is saved.
  prefs::SetInt(keys::kStoryGauge, storyGauge = storyGaugeMax);
  prefs::SetInt(keys::kMinigameGauge, miniGameGauge = miniGameGaugeMax);
  userToken.clear();
  isPrologue = false;
}

}  // namespace orchard::StoredAccount
