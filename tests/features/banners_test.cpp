/*
 * Checks how banner data becomes a jump target and how the home screen's carousel turns, opens its
 * banner or hides. The tests on the home screen drive the running game by taps, drags and waited
 * frames, then read the carousel's index, the active screen and the jump globals. The last test
 * wires a carousel by hand and needs neither banner data nor the home screen.
 */
#include "core/qarv_main_system.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "features/banners/banner_manager.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using Texts = std::vector<std::string>;

TEST(BannerTarget, FollowsTheKeyTextAndTheCharacters) {
  // A target is a screen name with a capital first letter and up to two further parts. The
  // category wins over the scene, and character ids, joined by commas, take the third part:
  // "trade" with chara_02 gives "Trade//chara_02", where the empty second part keeps its place.
  // Links carry the whole address instead, and a banner that leads nowhere gives an empty string.
  const std::pair<BannerData, const char*> cases[]{
      {{.scene = "gacha", .enable = 1}, "Gacha"},
      {{.scene = "gacha", .enable = 0}, ""},
      {{.scene = "gacha", .enable = 1, .sceneCategoty = "/tech/7/chara_02/more"}, "Tech/7/chara_02"},
      {{.scene = "event/12/x", .enable = 1, .characterIDs = Texts{"chara_01", "chara_03"}},
       "Event/12/chara_01,chara_03"},
      {{.scene = "trade", .enable = 1, .characterIDs = Texts{"chara_02"}}, "Trade//chara_02"},
      {{.scene = "linkm", .enable = 1, .itemIDs = Texts{"https://example.com/a"}}, "link/https://example.com/a"},
      {{.scene = "linkm", .enable = 1}, ""},
      {{.scene = "link/sisters", .enable = 1}, ""},
      {{.scene = "/", .enable = 1}, ""},
  };
  for (const auto& [banner, target] : cases) EXPECT_EQ(BannerTarget(banner), target) << banner.scene;
}

using Banners = GameTest;

TEST_F(Banners, TurnByArrowSwipeAndTimeAndLeadWhereTheyShow) {
  StartAtHome();
  const auto& carousel = *game.Find("Banners").Get<ScrollSpriteChange>();
  const Vec2 centre = game.CentreOf("Banners");
  game.Tap("Banners/Previous");
  game.Wait(40);
  // Going back from the first picture wraps to the last, so the swipe to the left that follows has
  // to wrap forward to 0.
  EXPECT_EQ(carousel.spritesNo, std::ssize(carousel.sprites) - 1);
  game.Drag(centre, centre - Vec2{120, 0}, 90);
  EXPECT_EQ(carousel.spritesNo, 0);
  // A swipe must not count as a tap on the banner as well.
  EXPECT_EQ(screens::ActiveName(), "MyPage");
  game.Wait(carousel.autoChangeFrame + 40);
  EXPECT_EQ(carousel.spritesNo, 1);
  EXPECT_EQ(carousel.targetImage->color.a, 1);
  EXPECT_EQ(carousel.targetImage->Owner().position.x, 0);

  selectCharaNumber = 3;
  game.TapAt(centre);
  EXPECT_EQ(bannerJumpID, "gacha_blossom");
  EXPECT_EQ(bannerJumpCharaID, "chara_03");
  game.UntilScreen("Gacha");
}

TEST_F(Banners, AShortSwipePastTheCarouselsReachTurnsItAndAWaveringTapOpensIt) {
  StartAtHome();
  const auto& carousel = *game.Find("Banners").Get<ScrollSpriteChange>();
  const Vec2 centre = game.CentreOf("Banners");
  for (const float reach : {11.f, 14.f}) {
    // Worked out before the drag changes the index; the remainder wraps the last picture to the
    // first.
    const int next = (carousel.spritesNo + 1) % static_cast<int>(carousel.sprites.size());
    game.Drag(centre, centre - Vec2{reach, 0});
    game.Wait(40);
    EXPECT_EQ(carousel.spritesNo, next) << reach;
    EXPECT_EQ(screens::ActiveName(), "MyPage") << reach;
  }
  const std::string target = Split(carousel.changeScenes[carousel.spritesNo], '/').front();
  // A drag of exactly changeDiff still counts as a tap, so the banner opens instead of turning.
  game.Drag(centre, centre - Vec2{static_cast<float>(carousel.changeDiff), 0});
  game.UntilScreen(target);
}

TEST_F(Banners, ALinkOpensItsWholeAddressAndAnEmptyCarouselIsHidden) {
  StartAtHome();
  // Dropping the banners without an item leaves the carousel nothing to show. The screen is loaded
  // again afterwards so that it is built from the shortened list.
  std::erase_if(bannerGet->banners, [](const BannerData& banner) { return banner.itemIDs.empty(); });
  screens::Load("MyPage");
  game.Wait(2);
  EXPECT_FALSE(game.Sees("Banners"));
  game.Tap("LinkBanners");
  EXPECT_THAT(platform::Local().urls.opened, testing::ElementsAre("https://example.com/games/1"));
}

using SpriteCarousel = SceneTest;

TEST_F(SpriteCarousel, WithoutAnimationItChangesAtOnceWithCaptionAndEffect) {
  Object& holder = screen.AddChild("Carousel");
  auto& carousel = holder.Add<ScrollSpriteChange>();
  carousel.targetImage = holder.Add<Image>();
  carousel.targetText = holder.AddChild("Caption").Add<Text>();
  carousel.EffectTemplate = TemplateShelf().AddChild("Spark");
  carousel.TargetEffectView = holder;
  carousel.showEffect = carousel.autoChange = true;
  // The pictures can be null because their number alone matters here; the captions show which one
  // is current.
  carousel.SetSprites({nullptr, nullptr});
  carousel.SetTexts({"one", "two"});

  game.Wait(120);
  EXPECT_EQ(carousel.targetText->text, "one");
  game.Wait();
  EXPECT_EQ(carousel.targetText->text, "two");
  // A step of 1 from the second of two pictures wraps to the first.
  carousel.SpriteChangeButton(1);
  EXPECT_EQ(carousel.targetText->text, "one");
  EXPECT_TRUE(holder.Find("Effect"));
  game.Wait(65);
  EXPECT_FALSE(holder.Find("Effect"));
}

}  // namespace
}  // namespace orchard
