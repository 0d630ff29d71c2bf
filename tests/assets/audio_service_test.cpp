/*
 * Plays waves of constant level through the audio service and measures the mixed output. SetUp
 * writes the mixer, the speakers and the waves and starts recording before the service is created.
 * Tests then step frames and compare the level heard with the sum of the sounds that should be
 * playing. StopBGM, StopLSE and the waiting PlayVoice return tasks that the runner has to carry.
 */
#include <set>

#include "assets/asset_world.h"
#include "assets/audio/sound_components.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/web_preview_script.h"
#include "core/config.h"
#include "core/level_setting.h"
#include "core/play/play_controls.h"
#include "core/play/read_flags.h"
#include "core/play/reader_settings.h"
#include "engine/base/log.h"
#include "engine/scene/screens.h"
#include "engine/sound_samples.h"
#include "engine/storage/preferences.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

using test::LevelWave;

// Narrower than the gaps between the sums that the tests tell apart, so a wrong sound cannot pass
// for the right one.
constexpr float kClose = 0.01f;
constexpr float kDefaultVolume = 0.8f;

// Every sound holds one level, so the level that is heard tells which sounds play and how loudly.
class AudioService : public AssetWorld {
 protected:
  void SetUp() override {
    BuildIn("NewAudioMixer.mixer", R"({"name": "Master", "parameter": "MasterVolume", "children": [
        {"name": "BGM", "parameter": "BGMVolume"}, {"name": "SE", "parameter": "SEVolume"},
        {"name": "VOICE", "parameter": "VOICEVolume", "children": [{"name": "ETC", "parameter": "ETCVolume"}]}]})");
    // The comment, the blank line and the spaces around a name must be skipped, leaving ren and
    // theo.
    BuildIn("config/sysvoice_info.txt", "; who speaks\n\n  ren \ntheo\n");
    const std::map<std::string, float> levels = {
        {"bgm/bgm_g005", 0.5f}, {"bgm/bgm_g006", 0.6f},    {"se/door", 0.1f},
        {"se/rain", 0.2f},      {"voice/ren_01", 0.3f},    {"ren_hello", 0.1f},
        {"theo_hello", 0.2f},   {"sysse/sysse_ok", 0.05f}, {"sysse/sysse_change", 0.25f}};
    for (const auto& [path, level] : levels) BuildIn(path + ".wav", LevelWave(level, 2));
    for (const char* name : {"Top", "MyPage", "Story", "Main", "Title"}) screens::Register({name, [](Object&) {}});
    audio::StartRecording();
    // Comes last, so the service finds the mixer, the files and the recording ready.
    service = AudioManager::Instance();
  }
  void TearDown() override { audio::Close(); }

  // In terms of the sounds' own levels, at the default settings.
  static float HeardAfter(int frames) {
    // Dividing by the default volume gives back the wave's own level: a wave of 0.5 comes out at
    // 0.4, and 0.4 / 0.8 is 0.5. Sounds playing together add up.
    Step(frames);
    return test::HeardLevel() / kDefaultVolume;
  }

  void StartMusic(const std::string& name = "bgm_g005.mp3") {
    service->PlayBGMStart(name, false, false, true);
    Step(3);
  }

  static float HeardOn(const std::string& screen) {
    screens::Load(screen);
    return HeardAfter(6);
  }

  Handle<AudioManager> service;
};

TEST_F(AudioService, StoredVolumesAndTheMuteReachTheSpeakers) {
  prefs::SetFloat("qarv_bgm_volume", 0.5f);
  prefs::SetFloat("qarv_voice_volume", 0);
  StartMusic();
  service->PlayVoiceStart("ren_01.ogg", "Ren", 0);
  service->PlaySEStart("door.ogg", 0);
  Step(5);
  // Music at half volume gives 0.25, the effect at the default 0.8 gives 0.08, and the voice at
  // volume 0 adds nothing: 0.33 in all.
  EXPECT_NEAR(test::HeardLevel(), 0.5 * 0.5 + 0.1 * kDefaultVolume, kClose);
  AudioManager::Mixer.SetDecibels("MasterVolume", -80);
  EXPECT_EQ(HeardAfter(2), 0);
}

// What the game does not write, of another type or beyond its range, leaves the default; what it writes is applied.
TEST_F(AudioService, StoredSettingsOfAnotherTypeOrRangeLeaveTheDefaults) {
  prefs::SetFloat("qarv_se_volume", 7);
  prefs::SetString("qarv_bgm_volume", "loud");
  prefs::SetInt("qarv_voice_volume", 1);
  prefs::SetFloat("qarv_message_speed", -0.5f);
  // A valid value among the bad ones, to show that refusing a setting does not stop the others
  // from being applied.
  prefs::SetFloat("qarv_auto_speed", 0.3f);
  prefs::SetInt("qarv_face_window", 2);
  prefs::SetFloat("qarv_force_skip", 1);
  prefs::SetInt("qarv_system_voice", 3);
  prefs::SetInt("qarv_story_voices", 0);
  // The stored values are applied during the first frame, so they have to be written before it.
  Step(1);
  for (const LevelSetting* level : {&levels::se, &levels::bgm, &levels::voice, &levels::messageSpeed}) {
    EXPECT_NEAR(level->Get(), kDefaultVolume, 1e-4f) << level->name;
  }
  EXPECT_FLOAT_EQ(ReaderSettings::autoSpeed, 0.3f);
  EXPECT_TRUE(ReaderSettings::faceON);
  EXPECT_FALSE(ReaderSettings::forceskip);
  EXPECT_EQ(AudioManager::sysvoiceCharaNo, 0);
  // The stored 0 for story voices is valid too and mutes their mixer group.
  EXPECT_EQ(AudioManager::Mixer.Decibels("ETCVolume"), -80);

  prefs::SetInt("qarv_system_voice", 2);
  Config::LoadConfig_QARV();
  EXPECT_EQ(AudioManager::sysvoiceCharaNo, 2);

  // A null, which the game never writes, is refused as loudly as any other value.
  files::Write(folders::Preferences() + "/preferences.json",
               R"({"qarv_bgm_volume": null, "qarv_face_window": null, "qarv_voice_volume": -1.0})");
  prefs::Reload();
  std::string logged;
  log::SetListener([&](log::Level, std::string_view line) { logged.append(line) += '\n'; });
  Config::LoadConfig_QARV();
  // The listener holds a reference to the local string, so it is removed before the test ends.
  log::SetListener({});
  for (const char* key : {"qarv_bgm_volume", "qarv_face_window"}) {
    EXPECT_THAT(logged, testing::HasSubstr(fmt::format("The stored setting {} holds no value", key)));
  }
  EXPECT_THAT(logged, testing::Not(testing::HasSubstr("qarv_voice_volume"))) << "-1 is a level never changed";
}

TEST_F(AudioService, ScreensShareChangeAndRestartTheirMusic) {
  EXPECT_NEAR(HeardOn("Top"), 0.6, kClose);
  EXPECT_NEAR(HeardOn("MyPage"), 0.5, kClose);
  Step(30);
  EXPECT_NEAR(HeardOn("Story"), 0.5, kClose);
  EXPECT_NEAR(HeardOn("Title"), 0.5, kClose);
  // Story and Title share MyPage's track and must not restart it. From MyPage on, 6 + 30 + 6 + 6 =
  // 48 frames have passed, 0.8 seconds at 60 frames a second; a restart at Title would show about
  // 0.1.
  EXPECT_GT(service->GetBGMTime(), 0.7);

  HeardOn("Main");
  StartMusic("bgm_g006.mp3");
  // Story brings back its own track although another was started by hand on Main.
  EXPECT_NEAR(HeardOn("Story"), 0.5, kClose);
  EXPECT_EQ(service->GetBGMName(), "bgm_g005.mp3");
  // Playing a track marks it as heard, under its name in capitals without the extension.
  EXPECT_EQ(ReadFlags::AlreadyRead_BGM["BGM_G006"], 1);
}

TEST_F(AudioService, MusicFadesOutAndThenIn) {
  StartMusic();
  service->PlayBGMStart("bgm_g006.mp3", true, true, true);
  // The old track fades out over about 60 frames, then the new one fades in over as many. Frame 32
  // is halfway down from 0.5, frame 93 about halfway up to 0.6, and by frame 133 the new track is
  // at full level.
  EXPECT_NEAR(HeardAfter(32), 0.25, 0.02);
  EXPECT_NEAR(HeardAfter(61), 0.3, 0.02);
  EXPECT_NEAR(HeardAfter(40), 0.6, kClose);
}

TEST_F(AudioService, AFadedStopEndsInSilenceUnlessAStartCallsItOff) {
  HeardOn("MyPage");
  // Starting the track that is already playing calls the fade off, and so does a name that has no
  // file: the old music returns to its full level.
  for (const char* name : {"bgm_g005.mp3", "unknown.mp3"}) {
    runner.Start(service->StopBGM(1000));
    EXPECT_NEAR(HeardAfter(31), 0.25, 0.02);
    StartMusic(name);
    EXPECT_NEAR(HeardAfter(60), 0.5, kClose) << name;
  }
  runner.Start(service->StopBGM(1000));
  EXPECT_EQ(HeardAfter(63), 0);
  EXPECT_EQ(service->playingBGMName, "");

  HeardOn("Story");
  // While the story is being skipped, the stop takes effect at once, with no frame stepped, and
  // the name of the track is kept.
  PlayControls::skip = true;
  runner.Start(service->StopBGM(1000));
  EXPECT_FALSE(service->GetBGMisPlaying());
  EXPECT_EQ(service->playingBGMName, "bgm_g005.mp3");
}

TEST_F(AudioService, AnEffectFadesOverItsTimeAndANewOneCallsTheFadeOff) {
  service->PlayLSEStart("rain.ogg", 3);
  // Still heard after 150 frames, longer than the wave lasts, so this kind of effect loops.
  EXPECT_NEAR(HeardAfter(150), 0.2, kClose);
  runner.Start(service->StopLSE(3, 1200));
  // Ten frames halve the level, so 1200 means a fade of about twenty frames here, whereas StopBGM
  // spreads 1000 over about sixty.
  EXPECT_NEAR(HeardAfter(10), 0.1, kClose);
  service->PlayLSEStart("door.ogg", 3);
  // Had the old fade gone on, channel 3 would be silent by now.
  EXPECT_NEAR(HeardAfter(30), 0.1, kClose);
  // A negative time stops the effect without a fade.
  runner.Start(service->StopLSE(3, -5));
  EXPECT_EQ(HeardAfter(2), 0);
  EXPECT_FALSE(service->GetPlayLSE()[3].IsPlaying());
}

TEST_F(AudioService, BadChannelsAndNamesAreIgnored) {
  // One below the first channel and one past the last.
  for (const int channel : {-1, 8}) {
    service->PlaySEStart("door.ogg", channel);
    service->PlayVoiceStart("ren_01.ogg", "", channel);
    runner.Start(service->StopLSE(channel, 0));
    service->PauseSE(channel);
    EXPECT_FALSE(service->GetVoiceisPlay(channel));
  }
  service->PlaySEStart("../door.ogg", 0);
  service->PlaySysSEStart("/sysse_ok");
  EXPECT_EQ(HeardAfter(5), 0);
}

TEST_F(AudioService, SourcesAreTriedInTheOrderOfThePreviewMode) {
  using enum WebPreViewScript::PreViewMode;
  // The same effect exists in four places at four levels: built in at 0.1, in a bundle at 0.3,
  // authored at 0.4 and on the preview server at 0.5. The level heard therefore names the source
  // that was used.
  Download("se01", test::Zip({{"door.wav", LevelWave(0.3f, 1)}}));
  MyAssetBundleManager::bundleName_SE = {"se01"};
  runner.Start(MyAssetBundleManager::Load("se01", "se"));
  Author("se/door.wav", LevelWave(0.4f, 1));
  Put(home.Path() + "/preview/se/door.wav", LevelWave(0.5f, 1));
  WebPreViewScript::preViewFileURL = "file://" + home.Path() + "/preview/";
  Step(2);

  // With built-in sources alone the bundle goes before the built-in file. Rain is only built in,
  // so the mixed mode falls through to it, while AllServer has no fallback and stays silent.
  const std::tuple<WebPreViewScript::PreViewMode, const char*, float> cases[] = {
      {WebPreViewScript::PreViewMode::BuildIn, "door.ogg.wav", 0.3f},
      {LocalAndBuildIn, "door", 0.4f},
      {ServerAndLocalAndBuildIn, "door", 0.5f},
      {ServerAndLocalAndBuildIn, "rain", 0.2f},
      {AllServer, "rain", 0}};
  for (const auto& [mode, name, level] : cases) {
    WebPreViewScript::preViewMode = mode;
    // Stops the previous case's sound, which could otherwise be taken for this one's.
    service->GetPlaySE()[0].Stop();
    service->PlaySEStart(name, 0);
    EXPECT_NEAR(HeardAfter(8), level, kClose) << name << " in mode " << static_cast<int>(mode);
  }
}

TEST_F(AudioService, WaitingForAVoiceEndsWhenItSoundsOrIsStopped) {
  const Task heard = runner.Start(service->PlayVoice("ren_01.ogg", "", 2));
  Step(2);
  // The task ends on the third frame, when the voice begins to sound, long before the wave is
  // over.
  EXPECT_FALSE(heard.Done());
  Step();
  EXPECT_TRUE(heard.Done());
  EXPECT_EQ(AudioManager::voicename, "ren_01.ogg");

  // A voice without a file still replaces the one playing on its channel, and leaves silence.
  service->PlayVoiceStart("unknown.ogg", "", 2);
  EXPECT_EQ(HeardAfter(3), 0);

  // Preloading makes no sound; the later PlayVoice with the channel alone starts what was loaded.
  runner.Start(service->PreLoadVoice("ren_01.ogg", "", 2));
  EXPECT_EQ(HeardAfter(5), 0);
  const Task stopped = runner.Start(service->PlayVoice(2));
  EXPECT_TRUE(service->GetVoiceisPlay(2));
  service->StopVoice(2);
  Step();
  EXPECT_TRUE(stopped.Done());
}

TEST_F(AudioService, SystemSoundsOverlapAndSystemVoicesReplaceEachOther) {
  Step();
  kit::PlaySound(kit::Sound::kOk);
  kit::PlaySound(kit::Sound::kOk);
  kit::PlaySound(kit::Sound::kChange);
  EXPECT_NEAR(HeardAfter(1), 0.1, kClose);
  // The two equal sounds add up to 0.1 instead of one cutting off the other, and the third brings
  // the sum to 0.35.
  EXPECT_NEAR(HeardAfter(2), 0.35, kClose);
  // Lets these sounds run out before the voices are measured.
  Step(120);

  const auto levelsHeard = [&](int character) {
    AudioManager::sysvoiceCharaNo = character;
    std::set<long> levels;
    for (int i = 0; i < 40; ++i) {
      service->PlaySysVoiceStart("hello");
      // Rounds 0.1 to 1 and 0.2 to 2. Voices that overlapped would show up as 3 or another sum, so
      // the sets below also prove that each replaces the last.
      levels.insert(std::lround(HeardAfter(1) * 10));
    }
    return levels;
  };
  EXPECT_THAT(levelsHeard(0), testing::ElementsAre(1));
  EXPECT_THAT(levelsHeard(AudioManager::sysvoiceCharaMax), testing::ElementsAre(1, 2));
}

TEST_F(AudioService, PausingAndStoppingEverythingSpareTheOtherVoiceChannels) {
  StartMusic();
  service->PlayLSEStart("door.ogg", 5);
  service->PlayVoiceStart("ren_01.ogg", "", 1);
  Step(4);
  service->PauseAllAudio();
  // Music 0.5, effect 0.1 and voice 0.3 make 0.9. Pausing or stopping everything takes away the
  // first two and leaves the voice on channel 1.
  EXPECT_NEAR(HeardAfter(2), 0.3, kClose);
  service->UnPauseAllAudio();
  EXPECT_NEAR(HeardAfter(2), 0.9, kClose);
  service->StopAllAudio();
  EXPECT_NEAR(HeardAfter(2), 0.3, kClose);
}

TEST_F(AudioService, AnObjectsSoundPlaysWhileItIsShown) {
  Object& door = CreatePersistent("Door");
  door.SetActive(false);
  // The name is set while the object is hidden, so it is there when showing the object starts the
  // sound.
  door.Add<AutoOnEnablePlaySound>().audioFileName = "door.ogg";
  for (const bool shown : {true, false, true}) {
    door.SetActive(shown);
    EXPECT_NEAR(HeardAfter(4), shown ? 0.1 : 0, kClose);
  }
}

TEST_F(AudioService, AControlStartsAndStopsEachKindOfSound) {
  using Action = void (CommonPlayAudio::*)(const std::string&);
  // Pairs of member functions, so that one loop can run the same check on each kind.
  const std::tuple<Action, Action, const char*, float> cases[] = {
      {&CommonPlayAudio::PlaySE, &CommonPlayAudio::StopSE, "door.ogg", 0.1f},
      {&CommonPlayAudio::PlayLSE, &CommonPlayAudio::StopLSE, "rain.ogg", 0.2f},
      {&CommonPlayAudio::PlayVOICE, &CommonPlayAudio::StopVOICE, "ren_01.ogg", 0.3f}};
  auto& sounds = runner.Owner().Add<CommonPlayAudio>();
  for (const auto& [play, stop, name, level] : cases) {
    (sounds.*play)(name);
    EXPECT_NEAR(HeardAfter(5), level, kClose) << name;
    (sounds.*stop)("another");
    // The stop was given another sound's name and still silences the one playing.
    EXPECT_EQ(HeardAfter(2), 0) << name;
  }
  sounds.PlayBGM("bgm_g006.mp3");
  EXPECT_NEAR(HeardAfter(150), 0.6, kClose) << "it loops";
  sounds.StopBGM();
  // The music fades instead of stopping dead: after 31 frames 0.6 is down to about half.
  EXPECT_NEAR(HeardAfter(31), 0.3, 0.02);
}

TEST_F(AudioService, AMoviesSoundFollowsTheMusicVolumeAndPausesByItself) {
  prefs::SetFloat("qarv_bgm_volume", kDefaultVolume / 2);
  StartMusic();
  service->PlayMovieBGM(DecodeClip("film", LevelWave(0.2f, 2)));
  // At half the default volume the music's 0.5 counts as 0.25 and the film's 0.2 as 0.1, together
  // 0.35. Pausing the film leaves the 0.25.
  EXPECT_NEAR(HeardAfter(2), 0.35, kClose);
  service->PauseMovieBGM();
  EXPECT_NEAR(HeardAfter(2), 0.25, kClose);
}

}  // namespace
}  // namespace orchard
