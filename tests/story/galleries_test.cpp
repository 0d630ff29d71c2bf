/*
 * Walks through the title's picture, scene, music and movie rooms and checks what is unlocked,
 * what plays and where the player returns to. The rooms unlock by the ReadFlags tables, which a
 * test fills either by really reading or by Mark, before it opens the room. Sounds are caught by a
 * recorder, so a refused press can be told by its error sound. The last tests build single widgets
 * without the whole game.
 */
#include "assets/audio/audio_manager.h"
#include "common/look/residents.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "drive/reader.h"
#include "engine/scene/screens.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "story/galleries/movies/movie_room.h"
#include "story/galleries/pictures/cg_mode.h"
#include "story/galleries/scenes/scene_replay_room_layout.h"
#include "support/game_test.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

// A name counts as seen once it has the value 1. Other names in the table are left alone.
void Mark(ReadFlags::Table& table, const Names& names) {
  for (const std::string& name : names) table[name] = 1;
}

class Galleries : public GameTest {
 protected:
  void Open(const std::string& room) {
    StartAtHome();
    GoTo(room);
  }
  // Needs a screen with the footer, since it goes through the menu to the title. From the title
  // itself, Enter is enough.
  void GoTo(const std::string& room) {
    // Replaces the sound player, so lastSound holds the latest name only. A check has to follow
    // its tap directly.
    kit::soundPlayer = [this](const std::string& name) { lastSound = name; };
    game.Tap("Footer/Menu");
    game.Tap("Menu/Title");
    game.Tap("PushStart");
    Enter(room);
  }
  void Enter(const std::string& room) {
    game.Tap("Entries/" + room);
    game.UntilScreen(room);
    game.Wait(kFade);
  }
  void Leave() {
    game.Tap("Back");
    game.UntilScreen("Title");
  }
  void TapAndFade(std::string_view name) {
    game.Tap(name);
    game.Wait(kFade);
  }
  // Compares the sprites themselves, not their names. The test for null matters: without it, an
  // empty viewer would match a picture that could not be loaded.
  bool Shows(const std::string& still) const {
    const SpritePtr shown = game.Find("CGView/Still").Get<Image>()->sprite;
    return shown && shown == resources::Sprite("cg/" + still);
  }
  // The pieces that begin until the room falls silent or `most` have begun.
  Names Listen(size_t most = 9) {
    const AudioManager& audio = AudioManager::Instance();
    Names begun;
    // Above any real playing time, so a piece that already plays when the listening starts counts
    // as the first to begin.
    float position = 1e9;
    const auto over = [&] {
      // A piece has begun when the playing time falls below the one last seen. Comparing names
      // would miss a piece that repeats, which has to count again. The position may only be
      // updated after this comparison.
      if (audio.GetBGMisPlaying() && audio.GetBGMTime() < position) begun.push_back(audio.GetBGMName());
      if (audio.GetBGMisPlaying()) position = audio.GetBGMTime();
      return begun.size() == most || game.TextOf("PlayingTitle").empty();
    };
    game.Until(over, "the music to end", 10 * Driver::kMinute);
    return begun;
  }

  // Frames to wait until a fade is over and the new picture or music is in place.
  static constexpr int kFade = 40;
  std::string lastSound;
};

TEST_F(Galleries, ReadingAnEndingEarnsItsPictureItsSceneAndItsMusic) {
  StartAtHome([](auto& player) { player.FinishStory("main_story_chara_3"); });
  for (const char* control : {"Footer/Menu", "Menu/ScenarioAlbum", "Characters/Theo"}) game.Tap(control);
  game.TapText("Two Chairs");
  game.Tap("theo_happy/Button");
  const Transcript ending = ReadScenario(game);
  game.UntilScreen("ScenarioAlbum");

  // The picture, the music and the scene checked from here on were unlocked by reading alone; this
  // test marks nothing by hand.
  GoTo("CGmode");
  EXPECT_EQ(game.TextOf("Tally/Seen"), "1");
  game.Tap("Characters/Theo");
  TapAndFade("cg_theo/Button");
  EXPECT_TRUE(Shows("cg_theo"));
  TapAndFade("CGView");
  Leave();

  Enter("MusicRoom");
  game.Tap("Side2");
  TapAndFade("bgm_05/Button");
  EXPECT_EQ(AudioManager::Instance().GetBGMName(), "bgm_05");
  Leave();

  Enter("SceneReplayRoom");
  game.Tap("Characters/Theo");
  game.TapText("Two Chairs");
  // The replay has to give the same text as the first reading.
  EXPECT_EQ(ReadScenario(game), ending);
}

TEST_F(Galleries, ThePictureGalleryShowsWhatWasSeenAndReplaysItsScene) {
  Mark(ReadFlags::AlreadyRead_CG, {"cg_ren", "cg_lantern_ren"});
  Open("CGmode");
  EXPECT_EQ(game.TextOf("Tally/Seen"), "2");
  game.Pad("Left Shoulder");
  game.Tap("cg_everyone/Button");
  EXPECT_EQ(lastSound, "sysse_error");
  game.Tap("Characters/Ren");
  TapAndFade("cg_lantern_ren/Button");
  TapAndFade("Setumei/Next");
  EXPECT_TRUE(Shows("cg_ren"));
  // The first press hides the caption and the second brings it back for the steps that follow.
  game.Pad("Square");
  EXPECT_FALSE(game.Sees("Setumei"));
  game.Pad("Square");

  game.Tap("Replay");
  TapAndFade("Dialog/No");
  EXPECT_TRUE(Shows("cg_ren")) << "presses on the dialog do not reach the viewer";
  game.Tap("Replay");
  game.Tap("Dialog/Yes");
  EXPECT_FALSE(ReadScenario(game).empty());
  EXPECT_EQ(PlayRequest::scenario, "ren_happy_en");
  game.UntilScreen("CGmode");
  // The replay must clear its state when it ends, or it would carry over to the next scenario.
  EXPECT_TRUE(PlayRequest::isNormalPlay);
  EXPECT_FALSE(PlayRequest::isStillRePlay);
  Leave();
}

TEST_F(Galleries, SeeingEveryPictureUnlocksTheBonusWhichHasNoScene) {
  Mark(ReadFlags::AlreadyRead_CG,
       {"cg_ren", "cg_lantern_ren", "cg_julian", "cg_theo", "cg_kaspar", "cg_lantern_kaspar", "cg_noel", "cg_idris"});
  Open("CGmode");
  // Eight are marked and nine counted, because the bonus picture opens once the others are seen.
  EXPECT_EQ(game.TextOf("Tally/Seen"), "9");
  game.Tap("Characters/Idris");
  TapAndFade("cg_everyone/Button");
  // A reference into the open gallery, so the changes below reach the entry that the viewer uses.
  CGmode::Entry& bonus = screens::Active()->Get<CGmode>()->Pages.back().entries.back();
  for (const char* replayText : {"", "tour_en"}) {
    bonus.scenario = replayText;
    // Cleared so that the second round cannot pass on the sound of the first.
    lastSound.clear();
    game.Pad("Triangle");
    EXPECT_EQ(lastSound, "sysse_error");
  }

  bonus.files = "cg_ren;unseen;cg_theo";
  // These turns bring the viewer to the bonus again, now with its changed list of files. A tap
  // then goes from cg_ren to cg_theo past the unseen one, and a tap on the last closes the viewer.
  game.Pad("Right Shoulder");
  game.Wait(kFade);
  TapAndFade("Setumei/Next");
  EXPECT_TRUE(Shows("cg_ren"));
  TapAndFade("CGView");
  EXPECT_TRUE(Shows("cg_theo"));
  TapAndFade("CGView");
  EXPECT_TRUE(game.CanTap("cg_idris/Button"));
}

TEST_F(Galleries, AStoryThatWasReadCanBeReplayedAndTheNextStoryIsStillReported) {
  Mark(ReadFlags::AlreadyRead_Scenario, {"*theo_1_1"});
  Open("SceneReplayRoom");
  game.Tap("bt01");
  EXPECT_EQ(lastSound, "sysse_error");
  EXPECT_FALSE(game.CanTap("bt18"));
  game.Tap("Characters/Theo");
  game.Tap("bt01");
  const Transcript replayed = ReadScenario(game);
  EXPECT_THAT(replayed, testing::Contains(testing::StartsWith("Theo")));
  game.UntilScreen("SceneReplayRoom");
  // A replay is not reported to the server, while the story read further down must be.
  EXPECT_THAT(server.Requests("user/scenario/finish"), testing::IsEmpty());
  // The second replay is broken off from the menu and also has to come back to the room.
  game.Tap("Characters/Theo");
  game.Tap("bt01");
  game.UntilScreen("Main");
  game.Tap("Main/Menu");
  game.Tap("EndReplay");
  game.Tap("Dialog/Yes");
  game.UntilScreen("SceneReplayRoom");

  Leave();
  game.Tap("Title2/Home");
  game.UntilScreen("MyPage");
  game.Tap("Footer/Story");
  game.Tap("Chapter/Start");
  EXPECT_NE(ReadScenario(game), replayed);
  // The report may arrive after the reading is over, so it is waited for.
  game.Until([&] { return !server.Requests("user/scenario/finish").empty(); });
  EXPECT_TRUE(ReadFlags::IsSet(ReadFlags::AlreadyRead_Scenario, "*ren_1_1"));
}

TEST_F(Galleries, MusicPausesStopsAndPlaysInEachMode) {
  const AudioManager& audio = AudioManager::Instance();
  // The table has the names in capitals, unlike the buttons and the audio manager.
  Mark(ReadFlags::AlreadyRead_BGM, {"BGM_01", "BGM_03", "BGM_04"});
  Open("MusicRoom");
  EXPECT_FALSE(audio.GetBGMisPlaying());
  game.Tap("bgm_02/Button");
  EXPECT_EQ(lastSound, "sysse_error");
  EXPECT_EQ(game.TextOf("bgm_02/Text"), "???");

  TapAndFade("bgm_01/Button");
  game.Tap("Controls/Play");
  EXPECT_TRUE(game.Sees("Record/pause"));
  game.Pad("Cross");
  game.Wait(2);
  EXPECT_TRUE(game.Sees("Record/stop"));
  TapAndFade("bgm_01/Button");
  EXPECT_TRUE(audio.GetBGMisPlaying());
  game.Tap("Stop");
  EXPECT_FALSE(audio.GetBGMisPlaying());

  game.Tap("bgm_03/Button");
  // In the mode at the start, one piece plays and the room falls silent.
  EXPECT_THAT(Listen(), ElementsAre("bgm_03"));
  game.Tap("Mode/playlist_play");
  game.Tap("bgm_03/Button");
  // The list starts at the chosen piece, wraps round past the locked bgm_02 and ends when each
  // open piece has played once.
  EXPECT_THAT(Listen(), ElementsAre("bgm_03", "bgm_04", "bgm_01"));
  game.Tap("Mode/repeat_one");
  game.Tap("Side2");
  game.Tap("bgm_04/Button");
  // A repeated piece does not end by itself, so the listening stops after two beginnings.
  EXPECT_THAT(Listen(2), ElementsAre("bgm_04", "bgm_04"));
  game.Pad("Square");
  // The order is left open here; each open piece has to come exactly once.
  EXPECT_THAT(Listen(), testing::UnorderedElementsAre("bgm_04", "bgm_01", "bgm_03"));

  TapAndFade("bgm_04/Button");
  Leave();
  EXPECT_NE(audio.GetBGMName(), "bgm_04");
}

TEST_F(Galleries, TheOpeningUnlocksTheMovieWhichComesBackToItsButton) {
  const auto skipMovie = [&](std::string_view screenAfter) {
    game.UntilScreen("Movie");
    game.Wait(kFade);
    game.TapAt({360, 640});
    game.UntilScreen(screenAfter);
  };
  Open("MovieRoom");
  game.Tap("Programme/Opening");
  EXPECT_EQ(lastSound, "sysse_error");
  EXPECT_EQ(game.TextOf("Tally/Seen"), "0");
  Leave();
  game.Tap("Entries/Logo");
  skipMovie("Title");
  // The title may come back with its entries already showing, and then the start need not be
  // pressed.
  if (!game.Sees("Entries")) game.Tap("PushStart");
  Enter("MovieRoom");
  // Skipping the opening still counts as having seen it.
  EXPECT_EQ(game.TextOf("Tally/Seen"), "1");
  game.Tap("Programme/Opening");
  skipMovie("MovieRoom");
  game.Wait();
  EXPECT_EQ(focus::Current(), &game.Find("Programme/Opening"));
  // Back at -1, so that a later visit does not take up the old focus.
  EXPECT_EQ(MovieRoom::returnfocus, -1);
}

using GalleryWidgets = SceneTest;

TEST_F(GalleryWidgets, ALongReplayListTurnsItsPagesAndCarriesTheFocusOver) {
  std::string list = "; a comment\n \nno label,Faulty\na,Open,*a,k2,,k4\nb,Shut,*a,k3\n";
  // With Open and Shut this makes 21 scenes: 18 on the first page and 3 on the second, whose bt03
  // is Scene 21. The faulty line takes no button, as bt01 is Open.
  for (int scene = 3; scene <= 21; ++scene) list += "c,Scene " + std::to_string(scene) + ",*a\n";
  files::CreateFolder(home / "content/resources/replay");
  files::Write(home / "content/resources/replay/ren" + Config::GetLanguage() + ".txt", list);
  folders::SetContent(home / "content");
  // k3 is not marked, so Shut stays hidden behind question marks. Open shows although k4 is not
  // marked either.
  Mark(ReadFlags::AlreadyRead_Scenario, {"*a", "k2"});
  {
    const BuildScope building;
    BuildSceneReplayRoom(screen);
  }
  game.Wait(3);
  EXPECT_EQ(game.TextOf("bt01"), "Open");
  EXPECT_EQ(game.TextOf("bt02"), "?????????????");
  EXPECT_FALSE(game.Sees("Previous"));

  game.Pad("Ddown");
  focus::Select(game.Find("bt12"));
  // The second page has nothing at bt12, so the focus lands on the last button in use. Going left
  // has to find bt12 again.
  game.Pad("Dright");
  EXPECT_EQ(focus::Current()->name, "bt03");
  EXPECT_EQ(game.TextOf("bt03"), "Scene 21");
  EXPECT_FALSE(game.CanTap("bt04"));
  EXPECT_FALSE(game.Sees("Next"));
  game.Pad("Dleft");
  EXPECT_EQ(focus::Current()->name, "bt12");

  game.Tap("Next");
  // This resident has no list in the scratch content, so the buttons are out of use. Coming back
  // starts at the first page, although the second was open before.
  game.Pad("Left Shoulder");
  EXPECT_TRUE(game.SeesText(ResidentOf(6).name.Now()));
  EXPECT_FALSE(game.CanTap("bt01"));
  game.Pad("Right Shoulder");
  EXPECT_EQ(game.TextOf("bt01"), "Open");
}

TEST_F(GalleryWidgets, AMovieLockOpensForAnyOfItsNames) {
  Mark(ReadFlags::AlreadyRead_Movie, {"b"});
  const SpritePtr locked = resources::Sprite("ui/locked_movie");
  for (const auto& [names, open] : {std::pair{"a,b", true}, {"a,c", false}}) {
    Object& poster = screen.AddChild("Poster");
    // Kept inactive until the lock has its fields, because switching the poster on is what sets
    // off the check.
    poster.SetActive(false);
    const Image& image = poster.Add<Image>();
    auto& lock = poster.Add<MovieRoom_AlreadyReadCheck>();
    lock.noImage = locked;
    lock.filename = names;
    lock.button = poster.Add<Button>();
    poster.SetActive(true);
    EXPECT_EQ(image.sprite != locked, open) << names;
  }
}

}  // namespace
}  // namespace orchard
