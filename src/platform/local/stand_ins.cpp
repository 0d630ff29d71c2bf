/*
 * Implements the desktop's adverts, social network, share sheet and link opener. Requests go
 * through ShowSheet or Later, so callbacks come after the call has returned, and the public
 * switches choose between success and failure. The getters hand out members of the one object
 * behind Local(), so a test that changes a switch there affects what the game uses.
 */
#include "platform/local/stand_ins.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "platform/local/sheet.h"

namespace orchard::platform {
namespace {

Sheet PostSheet(Sheet::Kind kind, const SharedPost& post, std::function<void(bool)> finished) {
  const std::string image = post.image.substr(0, post.image.find('?'));
  return {kind, Trim(post.text + "\n" + Join(post.hashtags, " ")), ReplaceFirst(image, "file://", ""),
          std::move(finished)};
}

// As one argument and without a shell, so that nothing in the address can run.
void OpenOnDesktop(std::string url) {
  std::string opener = "xdg-open";
  char* const arguments[] = {opener.data(), url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return log::Warning("Links cannot be opened, because {} is missing", opener);
  }
  // The child has to be waited for, or it would remain as a zombie. A detached thread does that
  // without blocking the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

StandIns& Local() {
  static StandIns standIns;
  return standIns;
}

void LocalAdverts::Initialize(const std::string& appKey, const std::string& user) {
  userID = user;
  // With an empty key no rewarded advert is available and no interstitial loads.
  initialized_ = !appKey.empty();
}

void LocalAdverts::ShowRewarded(const std::optional<std::string>& placement) {
  if (failShowing || !RewardedAvailable()) return Later([this] { rewardedNotice.Emit(AdvertNotice::kShowFailed); });
  // Recorded after the refusal above, so failed requests are not listed. The default placement
  // appears as "".
  placementsShown.push_back(placement.value_or(""));
  Later([this] { rewardedNotice.Emit(AdvertNotice::kOpened); });
  ShowSheet({Sheet::Kind::kRewardedAdvert, "", "", [this](bool watched) {
               // The reward is announced before the closing; a cancelled sheet sends kClosed
               // alone.
               if (watched) rewardedNotice.Emit(AdvertNotice::kRewarded);
               rewardedNotice.Emit(AdvertNotice::kClosed);
             }});
}

void LocalAdverts::LoadInterstitial() {
  // The stock is judged when the load completes, not when it is requested.
  Later([this] { interstitialLoaded_ = initialized_ && inStock; });
}

void LocalAdverts::ShowInterstitial() {
  // The exchange uses up the loaded advert even if showing then fails, so another attempt needs a
  // new LoadInterstitial.
  if (!std::exchange(interstitialLoaded_, false) || failShowing) {
    return Later([this] { interstitialNotice.Emit(AdvertNotice::kShowFailed); });
  }
  Later([this] { interstitialNotice.Emit(AdvertNotice::kOpened); });
  ShowSheet({Sheet::Kind::kInterstitial, "", "", [this](bool) { interstitialNotice.Emit(AdvertNotice::kClosed); }});
}

void LocalSocialNetwork::SignIn(std::function<void(bool)> finished) {
  // signedIn_ is set before the callback runs, so SignedIn() already agrees with the result it
  // receives.
  ShowSheet(
      {Sheet::Kind::kSignIn, "", "", [=, this](bool accepted) { finished(signedIn_ = accepted && !failSignIn); }});
}

void LocalSocialNetwork::Compose(SharedPost post, std::function<void(ShareOutcome)> finished) {
  ShowSheet(PostSheet(Sheet::Kind::kCompose, post, [=, this](bool accepted) {
    if (!accepted) return finished(ShareOutcome::kCancelled);
    // Tested when the sheet is answered, so signing out while it is open makes the post fail.
    if (failPosts || !signedIn_) return finished(ShareOutcome::kFailed);
    posts.push_back(post);
    finished(ShareOutcome::kDone);
  }));
}

void LocalShareSheet::Share(SharedPost post) {
  ShowSheet(PostSheet(Sheet::Kind::kShare, post, [=, this](bool accepted) {
    if (accepted) shared.push_back(post);
  }));
}

void LocalUrlOpener::Open(const std::string& url) {
  opened.push_back(url);
  // The sheet shows the readable address without its query, while the opener receives the full
  // one.
  ShowSheet({Sheet::Kind::kLink, url::Unescape(url.substr(0, url.find('?'))), "", [url](bool accepted) {
               if (accepted) OpenOnDesktop(url);
             }});
}

// On the desktop every service is its stand-in.
Store& GetStore() { return Local().store; }
AdvertNetwork& GetAdvertNetwork() { return Local().adverts; }
SocialNetwork& GetSocialNetwork() { return Local().social; }
ShareSheet& GetShareSheet() { return Local().shareSheet; }
Attribution& GetAttribution() { return Local().attribution; }
Offerwall& GetOfferwall() { return Local().offerwall; }
UrlOpener& GetUrlOpener() { return Local().urls; }

}  // namespace orchard::platform
