// Sharing, the review prompt and the recommended games.
#include "common/openers/review_prompt.h"
#include "core/settings.h"
#include "economy/economy_test.h"
#include "economy/recommended/osusume_game_script.h"
#include "economy/sharing/screen_capture.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

// Checks the content and not just the file's presence. A failed read hands the decoder empty bytes
// instead of stopping the test.
bool IsPicture(const std::string& file) { return DecodeBitmap(files::Read(file).value_or("")).has_value(); }

class Sharing : public EconomyTest {
 protected:
  Sharing() { Start(0); }

  void Share(const std::string& way) {
    game.Tap("Share");
    game.Tap("ShareMenu/" + way);
  }

  // Remembers the number of posts first and accepts sheets until it grows, so it works however
  // many sheets lie on the way. Settling afterwards lets a reward request go out before the caller
  // counts it.
  void Post(const std::string& way) {
    const size_t posts = Local().social.posts.size();
    Share(way);
    while (Local().social.posts.size() == posts) game.Tap("SystemSheet/Accept");
    game.Settle();
  }
};

TEST_F(Sharing, OnlyTheFirstPostAboutTheGameEarnsAPresent) {
  // A dismissed post and a post of the screen come first to show that neither uses up or earns the
  // reward. The dismissed one leaves no entry, so posts[0] is the screen's and posts[1] the
  // game's.
  Share("PostGame");
  game.Tap("SystemSheet/Dismiss");
  Post("PostScreen");
  EXPECT_EQ(Sent("user/present/add"), 0);
  EXPECT_THAT(Local().social.posts[0].image, testing::MatchesRegex("file://.*/Screenshot.png\\?[0-9a-z]{8}"));
  EXPECT_FALSE(files::Exists(folders::Data() + "/Screenshot.png"));

  Post("PostGame");
  EXPECT_TRUE(game.Sees("PresentBadge"));
  EXPECT_TRUE(IsPicture(folders::Data() + "/twitter_share.png"));
  EXPECT_EQ(Local().social.posts[1].text,
            settings.sharePhraseEn + " " + settings.shareLink + " #" + settings.shareHashtag);
  Post("PostGame");
  EXPECT_EQ(Sent("user/present/add"), 1);
}

TEST_F(Sharing, ARewardThatFailedIsAskedForAgain) {
  // One refused answer, and the player declines the retry. The reward must not be marked as given
  // then, so the second post asks again.
  server.Inject("user/present/add", Fault::Answer(500));
  Post("PostGame");
  game.Tap("Dialog/No");
  Post("PostGame");
  EXPECT_EQ(account->Presents().back().gift, "share_incentive");
}

TEST_F(Sharing, TheSheetGetsAFreshPicture) {
  const std::string file = folders::Data() + "/image.png";
  // A stale file under the same name would satisfy a mere check for existence; its text does not
  // decode as a picture, so the last check proves that it was replaced.
  files::Write(file, "old");
  Share("ShareSheet");
  game.Tap("SystemSheet/Accept");
  EXPECT_EQ(Local().shareSheet.shared.at(0).image, file);
  EXPECT_TRUE(IsPicture(file));
}

TEST_F(Sharing, InputReturnsWhenThePictureCannotBeWritten) {
  files::Write(home / "file", "");
  // The data folder now points at a regular file, beneath which nothing can be created, so writing
  // the picture fails.
  folders::SetData(home / "file");
  Share("ShareSheet");
  EXPECT_FALSE(game.Sees("SystemSheet"));
  EXPECT_TRUE(game.CanTap("Share"));
}

using Capture = SceneTest;

TEST_F(Capture, WritesItsFileOnceAndLeaves) {
  int begun = 0;
  auto& capture = screen.Add<ScreenCapture>();
  capture.Filename = home / "shot.png";
  capture.ResultHandler = [&] { ++begun; };
  game.Wait(10);
  EXPECT_EQ(begun, 0);
  game.Wait(10);
  EXPECT_EQ(begun, 1);
  EXPECT_TRUE(IsPicture(home / "shot.png"));
  // The component removes itself when done, so it is looked up through the screen and the
  // reference above is no longer used.
  EXPECT_FALSE(screen.Get<ScreenCapture>());
}

using Review = EconomyTest;

TEST_F(Review, EveryAnswerPutsTheNextPromptOff) {
  Start(0);
  for (const std::string answer : {"NotNow", "Close", "Store"}) {
    // Resets the waiting time in each round; otherwise the 122 days set by the previous answer
    // would be measured again.
    QARVMainSystem::UpdateReviewRecoveryTime(0, false);
    const Handle<Object> prompt = OpenReviewPrompt();
    game.Tap("Review/" + answer);
    EXPECT_FALSE(prompt);
    EXPECT_NEAR(QARVMainSystem::ReviewRecoveryTimeGet().TotalDays(), 122, 0.1) << answer;
  }
  EXPECT_THAT(Local().urls.opened, ElementsAre(settings.storePageURL));
}

using Recommended = EconomyTest;

TEST_F(Recommended, GroupsLinksAndSkipsBrokenOnes) {
  Start(0);
  auto& banners = QARVMainSystem::bannerGet->banners;
  banners.clear();
  // Two groups come out of these six: link/a with addresses 1 and 3, and link/b. The other
  // category, the bare "link" and the empty address list yield none. The file address gets a
  // button that opens nothing.
  const std::pair<const char*, std::vector<std::string>> links[] = {
      {"link/a", {"https://example.com/1"}}, {"link/b", {"file:///etc/passwd"}},  {"gacha/a", {"x"}},
      {"link/a", {"https://example.com/3"}}, {"link", {"https://example.com/4"}}, {"link/c", {}}};
  for (const auto& [category, addresses] : links) {
    banners.emplace_back().sceneCategoty = category;
    banners.back().itemIDs = addresses;
  }
  Visit("OsusumeGame");
  Object& content = game.Find("Games/Content");
  ASSERT_EQ(content.ChildCount(), 2);
  // Names the second link of the first group, whose first child is not a link, so that the driver
  // can find it.
  content.Child(0).Child(2).name = "Third";
  content.Child(1).name = "Unsafe";
  game.Tap("Unsafe/Link");
  game.Tap("Third/Link");
  EXPECT_THAT(Local().urls.opened, ElementsAre("https://example.com/3"));
}

TEST_F(Recommended, ABannerSlidesInAndOut) {
  Start(0);
  Visit("OsusumeGame");
  auto& banner = *FindComponent<OsusumeGameBannerScript>();
  Object& button = banner.bannerButton->Owner().Place(at::Size(300, 100));
  banner.Start(banner.ShowAnimation(1));
  game.Wait(3);
  // The banner moves in from half its width, 150, while it fades in: after 3 of 15 the alpha is
  // 0.2 and 150 × 0.8 leaves 120. Hiding carries it on to -150.
  EXPECT_EQ(std::pair(button.position.x, banner.canvasGroup->alpha), std::pair(120.0f, 0.2f));
  game.Wait(12);
  banner.Start(banner.HideAnimation(1));
  game.Wait(15);
  EXPECT_EQ(std::pair(button.position.x, banner.canvasGroup->alpha), std::pair(-150.0f, 0.0f));
}

}  // namespace
}  // namespace orchard
