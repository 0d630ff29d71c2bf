/*
 * Plays the notice list, the notice reader and the forced notices through the running game. The
 * fixture puts its notices into the shared answers infoGet and limitInfoGet and then loads MyPage,
 * so the data has to be in place before the screen is built. Marks of what was read go through the
 * preferences, while InfoManager::forceViewChecked lasts from one load to the next. The last test
 * needs no game and calls ParseInfoScript directly.
 */
#include <cstdlib>
#include <ctime>

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "features/notices/info_manager.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;
using testing::ElementsAre;

Info Normal(int id, const char* category, const char* body = "", int forced = 0) {
  return {.id = id,
          .infoTitle = "Notice " + std::to_string(id),
          .infoOpenDate = "2026-03-01 15:00:00",
          .infoData = body,
          .category = category,
          .enable = 1,
          .forceView = forced};
}

class Notices : public GameTest {
 protected:
  Notices() { StartAtHome(); }

  void OpenHomeWith(std::vector<Info> normal, std::vector<LimitInfo> limited = {}) {
    infoGet = {std::move(normal)};
    limitInfoGet = {std::move(limited)};
    screens::Load("MyPage");
    game.Wait(3);
  }
  // Keeps the order of the cells on screen, so ElementsAre checks the sorting as well as the
  // choice of notices.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const Object* cell : game.Find("News/Content").Children()) names.push_back(cell->name);
    return names;
  }
};

TEST_F(Notices, EachTabListsItsOwnAndReadingPutsOutTheMarks) {
  // POSIX writes the offset with its sign reversed, so JST-9 is nine hours ahead of UTC. The
  // stored 15:00 of March 1 is then expected as 00:00 of March 2, which moves the day as well as
  // the hour.
  setenv("TZ", "JST-9", 1);
  tzset();
  Info undated = Normal(3, "bug");
  // A date that cannot be read must not drop the notice: it is still listed, with an empty date
  // text.
  undated.infoOpenDate = "soon";
  OpenHomeWith({Normal(1, "update"), undated}, {{.id = 2, .title = "Limited", .category = "bug", .enable = 1}});
  EXPECT_TRUE(game.Sees("Notices/Unread"));
  game.Tap("Notices");
  EXPECT_THAT(Listed(), ElementsAre("Notice1"));
  EXPECT_EQ(game.TextOf("Notice1/MainText"), "Mar 2, 2026, 00:00");
  game.Tap("Notice1");
  EXPECT_FALSE(game.Sees("DontDisplay"));
  game.Tap("NoticeReader/Close");
  game.Wait(10);
  EXPECT_FALSE(game.Sees("icon_ surprisedmark") || game.Sees("Update/Icon"));
  EXPECT_TRUE(game.Sees("Bug/Icon"));

  game.Tap("Categories/Bug");
  EXPECT_THAT(Listed(), ElementsAre("Notice2", "Notice3"));
  EXPECT_EQ(game.TextOf("Notice3/MainText"), "");
  for (const char* cell : {"Notice2", "Notice3"}) {
    game.Tap(cell);
    game.Tap("NoticeReader/Close");
  }
  EXPECT_EQ(prefs::GetInt(keys::ReadedBugInfoId(2)), 1);
  EXPECT_FALSE(game.Sees("Notices/Unread"));
}

TEST_F(Notices, ForcedOnesOpenOnceARunUntilSilencedAndThenAnEndedEventIsTold) {
  const std::vector<Info> forced{Normal(1, "update", "First", 1), Normal(2, "bug", "Second", 1)};
  // The flag is static and outlives a screen load. Cleared, it lets forced notices open; left
  // alone for the second load, it keeps them shut; cleared again, it stands for a new run, where
  // only the unsilenced Notice 2 returns.
  InfoManager::forceViewChecked = false;
  prefs::SetString(keys::kEventLimitOver, "Harvest Fair");
  OpenHomeWith(forced);
  game.Tap("DontDisplay");
  game.Tap("NoticeReader/Close");
  game.UntilText("Second");
  game.Tap("NoticeReader/Close");
  game.UntilText("Harvest Fair");
  game.Tap("Dialog/Close");
  EXPECT_FALSE(prefs::HasKey(keys::kEventLimitOver));

  OpenHomeWith(forced);
  EXPECT_FALSE(game.Sees("NoticeReader"));
  InfoManager::forceViewChecked = false;
  OpenHomeWith(forced);
  EXPECT_EQ(game.TextOf("NoticeReader/Title"), "Notice 2");
}

TEST_F(Notices, PicturesOpenOnlyWebAddressesAndKnownScreens) {
  // The second picture names chara_01 and chara_04. With character 4 selected the jump must carry
  // chara_04, not simply the first of the list.
  selectCharaNumber = 4;
  OpenHomeWith({Normal(1, "update", "[image file=link_1.png scene=nowhere link=file:///etc/passwd]"),
                Normal(2, "update", "[image file=gacha_blossom.png scene=event id=12 charaID=chara_01,chara_04]")});
  game.Tap("Notices");
  game.Tap("Notice1");
  game.Tap("Blocks/Image");
  EXPECT_THAT(platform::Local().urls.opened, testing::IsEmpty());
  game.Tap("NoticeReader/Close");
  game.Tap("Notice2");
  game.Wait(10);
  game.TapAt(game.CentreOf("Blocks/Image"));
  EXPECT_EQ(bannerJumpID, "12");
  EXPECT_EQ(bannerJumpCharaID, "chara_04");
  game.UntilScreen("Event");
}

TEST(NoticeMarkup, JoinsTextLinesSkipsTagsAndReadsImages) {
  const auto blocks = ParseInfoScript(
      "One\r\n\r\nTwo\n;note\n*label\n#x\n@y\n[link to=x]\n"
      "[image file=a/b.png link=\"https://example.com/?a=1\"]\n[image link=https://example.com/?a=1]\nThree");
  ASSERT_EQ(blocks.size(), 4);
  EXPECT_EQ(std::get<std::string>(blocks[0]), "One\n\nTwo");
  EXPECT_EQ(std::get<NoticeImage>(blocks[1]).sprite, "b");
  EXPECT_EQ(std::get<NoticeImage>(blocks[1]).link, "https://example.com/?a=1");
  // Without quotes the value ends at the next equals sign, so "?a=1" comes back as "?a". The
  // quoted link above keeps it whole.
  EXPECT_EQ(std::get<NoticeImage>(blocks[2]).link, "https://example.com/?a");
  EXPECT_EQ(std::get<std::string>(blocks[3]), "Three");
}

}  // namespace
}  // namespace orchard
