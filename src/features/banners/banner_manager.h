// Fills the home screen's two carousels from the server's banner list.
#pragma once

#include "features/banners/scroll_sprite_change.h"

namespace orchard {

namespace QARVMainSystem {
struct BannerData;
}

// What a tap on the banner leads to, as `ScrollSpriteChange` reads it; empty for one that is not shown at home.
std::string BannerTarget(const QARVMainSystem::BannerData& banner);

class BannerManager : public Component {
 public:
  // Each holder is shown only when its carousel has a banner.
  Handle<Object> linkBanner;
  Handle<Object> banner;
  Handle<ScrollSpriteChange> scrollSpriteChange_Banner;
  Handle<ScrollSpriteChange> scrollSpriteChange_LinkBanner;

  void InitBanner();

 private:
  void OnCreate() override { InitBanner(); }
};

}  // namespace orchard
