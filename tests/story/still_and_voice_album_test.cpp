/*
 * Covers the two albums of stills and voices. The StillAlbum tests fill the global answers by hand
 * and build the album straight into a bare scene, which lets them choose odd paths and long lists;
 * the ServerAlbums tests start the whole game and reach the albums through the menu. Sprites are
 * compared with those loaded from resources, so a wrong fallback shows up as a different picture.
 */
#include "assets/audio/audio_manager.h"
#include "core/answer_queries.h"
#include "core/qarv_main_system.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/input_gate.h"
#include "story/albums/album_look.h"
#include "story/albums/stills/image_album_layout.h"
#include "support/game_test.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

class StillAlbum : public SceneTest {
 protected:
  // The globals are set first because building the album reads them; the short wait then lets the
  // cells fill.
  void Open(std::vector<StillData> stills) {
    characterGet = CharacterGet{{{.characterID = "common"}, {.characterID = "a"}, {.characterID = "b"}}};
    stillGet = StillGet{std::move(stills)};
    {
      const BuildScope building;
      BuildImageAlbum(screen);
    }
    game.Wait(2);
  }
  static StillData Still(std::string id, std::string pictures, std::string who = "a", bool enable = true) {
    return {.stillID = id, .characterIDs = std::vector{who}, .imagePath = pictures, .enable = enable};
  }
  SpritePtr SpriteOf(std::string_view name) const { return game.Find(name).Get<Image>()->sprite; }
};

TEST_F(StillAlbum, EachCellShowsTheBestPictureThatThereIs) {
  // Four cases for one cell: the first name's thumbnail, th_ren for cg_ren; the whole picture for
  // cg_everyone; the locked still when "x" finds nothing; and the locked still again when the
  // entry is not enabled, though its picture exists.
  Open({Still("thumb", "elsewhere/cg_ren.png;cg_theo.png"), Still("whole", "cg_everyone.png", "common"),
        Still("short", "x"), Still("locked", "cg_ren.png", "a", false)});
  const SpritePtr locked = resources::Sprite(kLockedStill);
  EXPECT_EQ(SpriteOf("thumb/Picture"), resources::Sprite("cg/th_ren"));
  EXPECT_EQ(SpriteOf("whole/Picture"), resources::Sprite("cg/cg_everyone"));
  EXPECT_EQ(SpriteOf("CGmodeScrollViewContentLineObject1/short/Picture"), locked);
  EXPECT_EQ(SpriteOf("locked/Picture"), locked);
  game.Tap("locked/Button");
  EXPECT_FALSE(game.Sees("CGView"));
  // Another resident's tab hides the stills of "a" but keeps the common one.
  game.Tap("Characters/Idris");
  EXPECT_TRUE(game.Sees("whole"));
  EXPECT_FALSE(game.Sees("thumb"));
}

TEST_F(StillAlbum, TheViewerStepsThroughThePicturesWithInputOff) {
  Open({Still("three", "cg_ren.png;../ui/locked_still;cg_theo.png")});
  // Taps by position, since the viewer has no named control here and the input gate is shut; the
  // wait lets a change of picture finish.
  const auto press = [&] {
    game.TapAt({360, 640});
    game.Wait(40);
  };
  game.Tap("three/Button");
  EXPECT_FALSE(InputGate::IsOpen());
  // Three names take three presses: the middle one leaves cg_ren on show, the next brings cg_theo
  // and the last closes the viewer.
  press();
  EXPECT_EQ(SpriteOf("CGView/Still"), resources::Sprite("cg/cg_ren")) << "a name cannot leave the stills' folder";
  press();
  EXPECT_EQ(SpriteOf("CGView/Still"), resources::Sprite("cg/cg_theo"));
  press();
  EXPECT_FALSE(game.Sees("CGView"));

  game.Tap("three/Button");
  // Closing by the pad must open the input gate again, or the cell could not be tapped afterwards.
  game.Pad("Cross");
  game.UntilGone("CGView");
  EXPECT_TRUE(game.CanTap("three/Button"));
}

TEST_F(StillAlbum, ALongListBuildsOnlyWhatIsNearAndStillReachesItsEnd) {
  constexpr int kStills = 500;
  std::vector<StillData> stills;
  stills.reserve(kStills);
  for (int i = 0; i < kStills; ++i) stills.push_back(Still("still" + std::to_string(i), "cg_ren"));
  Open(stills);
  auto& list = *game.Find("Stills").Get<ScrollView>();
  list.SetVerticalPosition(0);
  game.Wait();
  EXPECT_TRUE(game.CanTap("still499/Button"));
  // Fewer than 400 objects for 500 stills: not even one for each, so cells far from view cannot
  // have been built.
  EXPECT_LT(list.content->Descendants().size(), 400);
}

using ServerAlbums = GameTest;

TEST_F(ServerAlbums, AnEndingsStillCanBeViewed) {
  StartAtHome([](auto& player) { player.FinishStory("main_story_chara_4"); });
  game.Tap("Footer/Menu");
  game.Tap("Menu/ImageAlbum");
  EXPECT_TRUE(game.Sees("cg_ren/text_noimage"));
  game.Tap("Characters/Kaspar");
  game.Tap("cg_kaspar/Button");
  EXPECT_TRUE(game.Find("CGView/Still").Get<Image>()->sprite);
}

TEST_F(ServerAlbums, AVoiceIsReportedOnceAndPlaysOnlyAfterThat) {
  StartAtHome();
  game.Tap("Footer/Menu");
  game.Tap("Menu/VoiceAlbum");
  AudioManager::voicename.clear();
  // Every kind of request now fails. A voice must be reported before it plays, so declining the
  // retry leaves it silent and still marked as new.
  server.Inject("*", server::Fault::Answer(500));
  game.Tap("ren_day/Button");
  game.Tap("Dialog/No");
  EXPECT_EQ(AudioManager::voicename, "");
  EXPECT_TRUE(game.Sees("ren_day/Icon"));

  server.ClearRequests();
  game.Tap("ren_day/Button");
  // A second tap plays again without a report. The locked voice below shows its condition and
  // sends nothing, which keeps the total at one request.
  game.Tap("ren_day/Button");
  EXPECT_EQ(AudioManager::voicename, "ren_05");
  EXPECT_TRUE(AudioManager::Instance().GetVoiceisPlay(0));
  EXPECT_FALSE(game.Sees("ren_day/Icon"));

  game.Tap("ren_love/Button");
  game.UntilText(FindBy(albumVoiceGet->voices, &AlbumVoiceData::voiceID, "ren_love")->conditonText);
  game.Tap("Dialog/Close");
  EXPECT_EQ(server.Requests().size(), 1);

  EXPECT_TRUE(game.Sees("Characters/Ren/Icon"));
  // The mark on Ren's tab goes once his last owned voice has been heard.
  for (const AlbumVoiceData& voice : albumVoiceGet->voices) {
    if (voice.charaID == "chara_01" && voice.have) game.Tap(voice.voiceID + "/Button");
  }
  EXPECT_FALSE(game.Sees("Characters/Ren/Icon"));
  EXPECT_FALSE(game.Sees("ComingSoon"));
  game.Tap("Characters/Kaspar");
  EXPECT_TRUE(game.Sees("ComingSoon"));
}

}  // namespace
}  // namespace orchard
