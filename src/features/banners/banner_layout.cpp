/*
 * Builds two banner carousels, each a card with a masked picture sliding inside it, and hands them
 * to a BannerManager on the same parent. The first has arrows and turns after 300 idle frames; the
 * second has no arrows and waits for 634.
 */
#include "features/banners/banner_layout.h"

#include "engine/graphics/canvas.h"
#include "features/banners/banner_manager.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr float kBannerWidth = 640;
constexpr float kRim = 4;

ScrollSpriteChange& AddCarousel(Object& parent, std::string name, const Placement& place, int idleFrames) {
  Object& card = kit::Card(parent, std::move(name), place);
  Object& window = card.AddChild("Window", at::Fill(kRim));
  window.Add<Mask>();
  Image& picture = kit::Picture(window, "Picture", SpritePtr(), at::Size(kBannerWidth, 200));
  // The carousel sets the native size with each new sprite, so the fit to the window is made
  // through the owner's scale, which that does not touch. A window 480 wide gives 0.75.
  const float scale = window.ActualSize().x / kBannerWidth;
  picture.Owner().scale = {scale, scale};
  // The owner's scale shrinks the radius as well, so it is divided out first. On screen the corner
  // is then the card's radius less the rim, and both curves run parallel.
  picture.cornerRadius = (kit::kRadius - kRim) / scale;

  auto& carousel = card.Add<ScrollSpriteChange>();
  carousel.targetImage = picture;
  carousel.isBanner = carousel.slideAnimation = carousel.autoChange = carousel.setNativeSize = true;
  carousel.autoChangeFrame = idleFrames;
  // The button is silent because BannerClick plays the sound itself, and only for a tap that leads
  // somewhere.
  kit::MakeButton(card, [&carousel] { carousel.Click(); }, kit::Sound::kNone).targetGraphic = picture;
  return carousel;
}

void AddArrow(ScrollSpriteChange& carousel, int add) {
  const bool next = add > 0;
  // The left disc sits a little further out, clear of a banner's title; the right one keeps clear of its neighbour.
  const Placement edge = next ? at::MiddleRight(-28, 64, kit::kTouch) : at::MiddleLeft(-34, 64, kit::kTouch);
  // The arrow hangs from the card and not from "Window", whose mask would cut off the part that
  // reaches past the edge.
  Object& arrow = carousel.Owner().AddChild(next ? "Next" : "Previous", edge);
  Image& disc = kit::Shape(arrow, "Disc", at::Size(36, 36), kit::kPaper.WithAlpha(0.9f), {.radius = kit::kRound});
  kit::Icon(arrow, "Icon", next ? "chevron_right" : "chevron_left", at::Size(30, 30));
  // `add` is captured by value because it is gone once this function returns; the carousel sits on
  // the arrow's parent.
  const auto turn = [&carousel, add] { carousel.SpriteChangeButton(add); };
  kit::MakeButton(arrow, turn, kit::Sound::kSelect).targetGraphic = disc;
}

}  // namespace

void AddBanners(Object& parent, const Placement& scenePlace, const Placement& linkPlace) {
  const BuildScope building;
  auto& banners = parent.Add<BannerManager>();
  ScrollSpriteChange& scenes = AddCarousel(parent, "Banners", scenePlace, 300);
  AddArrow(scenes, -1);
  AddArrow(scenes, 1);
  // InitBanner dereferences all four handles, so each must be set before it runs.
  banners.scrollSpriteChange_Banner = scenes;
  banners.banner = scenes.Owner();
  banners.scrollSpriteChange_LinkBanner = AddCarousel(parent, "LinkBanners", linkPlace, 634);
  banners.linkBanner = banners.scrollSpriteChange_LinkBanner->Owner();
}

}  // namespace orchard
