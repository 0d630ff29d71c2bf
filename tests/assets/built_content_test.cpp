// The bundles, sounds and movie that the build makes, read as the game reads them.
#include "assets/audio/audio_manager.h"
#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/encrypt_decrypt.h"
#include "assets/pictures/sprite_atlas_manager.h"
#include "engine/base/strings.h"
#include "engine/sound_samples.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/video/movie.h"
#include "support/scene_test.h"

namespace orchard {
namespace {

using Registry = MyAssetBundleManager;

// Registers the launch bundles and records the sound, so that a test judges what is heard and not
// only whether a clip exists.
class BuiltContent : public SceneTest {
 protected:
  void SetUp() override {
    Registry::LoadInitialAssetBundle();
    audio::StartRecording();
    game.Wait(2);
  }

  // Starts the sound and listens to its first second.
  float PeakOf(Routine<> sound) {
    // The recording of the first four frames is thrown away, so the peak covers just the sixty
    // frames after them. The maximum needs at least one sample; an empty recording has none to
    // give.
    runner.Start(std::move(sound));
    game.Wait(4);
    audio::TakeRecording();
    game.Wait(60);
    return std::ranges::max(audio::TakeRecording());
  }

  Component& runner = screen.Add<Component>();
  AudioManager& service = AudioManager::Instance();
};

TEST_F(BuiltContent, TheFirstScreensNeedNoDownload) {
  SpriteAtlasManager::SpriteAtlasCache_InitialData();
  EXPECT_TRUE(SpriteAtlasManager::spriteAtlas_InitialData);
  EXPECT_GT(PeakOf(service.PlayBGM("bgm_g006.mp3", false, false, true)), 0.01f);
  for (const auto& [name, clip] : service.audioClipDic) EXPECT_TRUE(clip) << name;
  for (const std::string& path : resources::List(AssetType::kClip, "")) EXPECT_TRUE(resources::Clip(path)) << path;

  const auto opening = video::Movie::Open(folders::Streaming() + "/_jux_op.mp4");
  EXPECT_TRUE(opening && opening->Sound());
}

TEST_F(BuiltContent, TheMuteAndBothVoiceSettingsSilenceStoryVoices) {
  // Each parameter is lowered alone and raised again before the next, so a pass speaks for one of
  // them. A gain of -80 dB would still leave a ten-thousandth of the level; the exact zero asks
  // for full silence.
  for (const char* parameter : {"MasterVolume", "VOICEVolume", "ETCVolume"}) {
    AudioManager::Mixer.SetDecibels(parameter, -80);
    EXPECT_EQ(PeakOf(service.PlayVoice("ren_08.ogg", "Ren", 0)), 0) << parameter;
    AudioManager::Mixer.SetDecibels(parameter, 0);
  }
  // With all three back at 0 dB the same voice is heard, so the zeros above did not come from a
  // missing clip.
  EXPECT_GT(PeakOf(service.PlayVoice("ren_08.ogg", "Ren", 0)), 0.01f);
}

TEST_F(BuiltContent, EveryListedPictureAndSoundIsFoundAfterTheDownload) {
  for (const std::string& path : files::List(folders::Content() + "/server/assets")) {
    // The cache name is made from the file name without its folder and without the platform
    // ending.
    const std::string name = Encrypt_Decrypt::EncryptionString(ReplaceAll(FileName(path), "_android", ""));
    files::Write(folders::Data() + "/Cache/" + name, *files::Read(path));
  }
  // The launch set was read before the cache was filled, so the lists have to be read again before
  // the bundles that they name are added.
  Registry::CacheClear();
  Registry::AddListedBundles(runner);
  for (const auto load : {Registry::BG_AssetBundleManifestLoadAsync, Registry::CG_AssetBundleManifestLoadAsync,
                          Registry::BANNER_AssetBundleManifestLoadAsync, Registry::UI_AssetBundleManifestLoadAsync,
                          SpriteAtlasManager::SpriteAtlasCache, SpriteAtlasManager::ADVBTSpriteAtlasCache}) {
    runner.Start(load());
  }
  game.Until([] { return Registry::isDone && SpriteAtlasManager::isDone; });
  EXPECT_TRUE(SpriteAtlasManager::FindSprite("p32_character_icon_1"));

  const std::pair<Registry::Manifests*, SpritePtr (*)(const std::string&)> kinds[] = {
      {&Registry::assetBundleManifestDic_BG, Registry::GetAssetBundleBG},
      {&Registry::assetBundleManifestDic_CG, Registry::GetAssetBundleCG},
      {&Registry::assetBundleManifestDic_BANNER, Registry::GetAssetBundleBANNER},
      {&Registry::assetBundleManifestDic_UI, Registry::GetAssetBundleUI}};
  for (const auto& [manifests, get] : kinds) {
    // An empty dictionary would let the loops below pass without a single check.
    EXPECT_FALSE(manifests->empty());
    for (const auto& [bundle, names] : *manifests) {
      for (const std::string& name : names) EXPECT_TRUE(get(name)) << name << " of " << bundle;
    }
  }
  for (const char* music : {"bgm_g001.mp3", "bgm_g005.mp3", "bgm_05.ogg"}) {
    EXPECT_GT(PeakOf(service.PlayBGM(music, false, false, true)), 0.01f);
    EXPECT_EQ(service.GetBGMName(), music);
  }
  // A bundle gives back the clip that it gave before, so the music that is playing is known and goes on.
  const float heard = service.GetBGMTime();
  // The same track is asked for again and runs about another second, from roughly 1 s to 2 s. Had
  // it started anew, it would stand near 1 s again and miss the half second of margin.
  PeakOf(service.PlayBGM("bgm_05.ogg", false, false, true));
  EXPECT_GT(service.GetBGMTime(), heard + 0.5f);
}

}  // namespace
}  // namespace orchard
