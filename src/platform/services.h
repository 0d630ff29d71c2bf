// The services of the phone and its vendors. On the desktop each is a stand-in from platform/local/.
#pragma once

#include "platform/advert_network.h"
#include "platform/sharing.h"
#include "platform/store.h"

namespace orchard::platform {

struct AttributionEvent {
  std::string token;
  // For a purchase.
  double revenue = 0;
  std::string currency;
  std::string transactionID;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Track(const AttributionEvent& event) = 0;
};

class Offerwall {
 public:
  virtual ~Offerwall() = default;

  virtual void Start() = 0;
};

// The browser and the mail application. It opens what it is given: the game checks outside addresses first.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

Store& GetStore();
AdvertNetwork& GetAdvertNetwork();
SocialNetwork& GetSocialNetwork();
ShareSheet& GetShareSheet();
Attribution& GetAttribution();
Offerwall& GetOfferwall();
UrlOpener& GetUrlOpener();

}  // namespace orchard::platform
