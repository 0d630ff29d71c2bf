/*
 * Signs in to the social network, hands it a post with a picture and, after a finished post about
 * the game, asks the server for a present. The service answers through callbacks, which AnswerOf
 * turns into awaitable results. Both kinds of post share the flag isShoot, so one excludes the
 * other.
 */
#include "economy/sharing/twitter_action.h"

#include "core/language.h"
#include "core/preference_keys.h"
#include "core/settings.h"
#include "economy/common/receiving.h"
#include "economy/presents/mail_manager.h"
#include "economy/sharing/screen_capture.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/scoped_flag.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/services.h"

namespace orchard {
namespace {

using platform::GetSocialNetwork;
using platform::ShareOutcome;

constexpr std::string_view PASSWORD_CHARS = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr const char* kSharePicture = "/twitter_share.png";

std::string GeneratePassword(int length) {
  std::string password;
  while (std::ssize(password) < length) password += PASSWORD_CHARS[random::Range(0, int{PASSWORD_CHARS.size()})];
  return password;
}

// Waits for a service's callback, which may come after the routine has gone.
template <typename T>
Routine<T> AnswerOf(std::function<void(std::function<void(T)>)> ask) {
  // The callback holds its own reference to the slot, so a late answer still writes into live
  // memory.
  const auto answer = std::make_shared<std::optional<T>>();
  ask([answer](T value) { *answer = value; });
  co_await Until([answer] { return answer->has_value(); });
  co_return **answer;
}

Routine<bool> SignIn() {
  if (GetSocialNetwork().SignedIn()) co_return true;
  co_return co_await AnswerOf<bool>([](auto finished) { GetSocialNetwork().SignIn(finished); });
}

}  // namespace

void TwitterAction::OnCreate() {
  // A title that was set beforehand is kept.
  if (!shareTitle.empty()) return;
  const std::string tail = settings.shareLink + " #" + settings.shareHashtag;
  // The first caption stays empty because Japanese takes the other branch below, which wraps its
  // phrase in fixed exclamations.
  const Caption exclamation{"", settings.sharePhraseEn.c_str(), settings.sharePhraseDe.c_str(),
                            settings.sharePhraseFr.c_str()};
  shareTitle = Config::languageType == Config::kJapanese ? "うおおおおおお！！！" + settings.sharePhrase + "！" + tail
                                                         : exclamation.Now() + " " + tail;
}

Routine<> TwitterAction::ScreenShot() {
  if (isShoot) co_return;
  // The flag is held until the routine ends, whichever way it returns.
  const ScopedFlag preparing(isShoot);
  const std::string imageUri = folders::Data() + "/Screenshot.png";
  co_await CaptureScreen(this, imageUri);
  // The query keeps the network from showing an earlier picture of the same name.
  if (co_await SignIn()) co_await Compose(imageUri + "?" + GeneratePassword(8));
  // The post refers to this file, so it goes only after Compose has its outcome.
  files::Delete(imageUri);
}

Routine<> TwitterAction::TweetOnly() {
  if (isShoot) co_return;
  const ScopedFlag preparing(isShoot);
  if (!co_await SignIn()) co_return;
  const std::string picture = folders::Data() + kSharePicture;
  // Compose takes the path of a file, so the packaged picture is first copied into the data
  // folder.
  if (const auto packaged = files::Read(folders::Streaming() + kSharePicture)) files::Write(picture, *packaged);
  if (co_await Compose(picture) == ShareOutcome::kDone) co_await IncentiveReceive();
}

Routine<ShareOutcome> TwitterAction::Compose(std::string image) {
  const platform::SharedPost post{shareTitle, shareTag, "file://" + image};
  const ShareOutcome outcome =
      co_await AnswerOf<ShareOutcome>([&](auto finished) { GetSocialNetwork().Compose(post, finished); });
  if (outcome == ShareOutcome::kFailed) log::Warning("The social network did not take the post");
  co_return outcome;
}

Routine<> TwitterAction::IncentiveReceive() {
  if (prefs::GetInt(keys::kShareIncentiveRecieve) != 0) co_return;
  const InputPause pause;
  const auto added = co_await MyWebRequest::Post("user/present/add", YESNO, Form{{"presentID", "share_incentive"}});
  // Without an answer the key stays 0, and the next finished post asks again.
  if (!added.answered) co_return;
  // Saved before the refreshes: should one of them fail, the present is still not asked for twice.
  prefs::SetInt(keys::kShareIncentiveRecieve, 1);
  prefs::Save();
  // The status is read only if the presents were, and the mark is set only after both.
  if (co_await RefreshPresents() && co_await RefreshStatus()) MailManager::isChackSurprisedMark = true;
}

}  // namespace orchard
