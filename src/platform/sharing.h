// The social network and the phone's share sheet. They answer on the main thread, in a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orchard::platform {

enum class ShareOutcome { kDone, kCancelled, kFailed };

struct SharedPost {
  std::string text;
  std::vector<std::string> hashtags;
  // A path or a "file://" address; what follows a "?" is ignored.
  std::string image;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool SignedIn() const = 0;
  virtual void SignIn(std::function<void(bool succeeded)> finished) = 0;
  virtual void SignOut() = 0;
  virtual void Compose(SharedPost post, std::function<void(ShareOutcome)> finished) = 0;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  virtual void Share(SharedPost post) = 0;
};

}  // namespace orchard::platform
