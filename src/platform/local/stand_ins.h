// The desktop's stand-ins for a phone's services. Tests read what they were asked, and can make them fail.
#pragma once

#include "platform/local/local_store.h"
#include "platform/services.h"

namespace orchard::platform {

// Holds the state behind the desktop services: public switches that tests set, public lists of
// what was requested, and private flags that follow the calls. The adverts need Initialize with a
// key before they offer anything. StandIns gathers the services in one object, which Local()
// shares with the whole process.
class LocalAdverts : public AdvertNetwork {
 public:
  bool inStock = true;
  bool failShowing = false;
  std::string userID;
  std::vector<std::string> placementsShown;

  void Initialize(const std::string& appKey, const std::string& user) override;
  void SetPaused(bool paused) override { paused_ = paused; }
  // Pausing withholds rewarded adverts; the interstitial state does not look at it.
  bool RewardedAvailable() const override { return initialized_ && inStock && !paused_; }
  void ShowRewarded(const std::optional<std::string>& placement) override;
  void LoadInterstitial() override;
  bool InterstitialReady() const override { return interstitialLoaded_; }
  void ShowInterstitial() override;

 private:
  bool initialized_ = false;
  bool paused_ = false;
  // Set by a completed load and cleared by the next attempt to show.
  bool interstitialLoaded_ = false;
};

class LocalSocialNetwork : public SocialNetwork {
 public:
  bool failSignIn = false;
  bool failPosts = false;
  // Holds accepted posts that succeeded; cancelled and failed ones are left out.
  std::vector<SharedPost> posts;

  bool SignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool)> finished) override;
  void SignOut() override { signedIn_ = false; }
  void Compose(SharedPost post, std::function<void(ShareOutcome)> finished) override;

 private:
  bool signedIn_ = false;
};

struct LocalShareSheet : ShareSheet {
  // A post is added when its sheet is accepted, not when Share is called.
  std::vector<SharedPost> shared;

  void Share(SharedPost post) override;
};

struct LocalAttribution : Attribution {
  std::vector<AttributionEvent> events;

  void Track(const AttributionEvent& event) override { events.push_back(event); }
};

struct LocalOfferwall : Offerwall {
  bool started = false;

  void Start() override { started = true; }
};

// Shows the address, and hands it to the desktop's opener only when the player agrees.
struct LocalUrlOpener : UrlOpener {
  std::vector<std::string> opened;

  void Open(const std::string& url) override;
};

struct StandIns {
  LocalStore store;
  LocalAdverts adverts;
  LocalSocialNetwork social;
  LocalShareSheet shareSheet;
  LocalAttribution attribution;
  LocalOfferwall offerwall;
  LocalUrlOpener urls;
};

// The object is built on the first call, and later calls return the same one.
StandIns& Local();

}  // namespace orchard::platform
