// The fixture for small scripts played on the screen "Main".
#pragma once

#include "assets/audio/audio_manager.h"
#include "assets/flow/stopover.h"
#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "core/player_names.h"
#include "drive/reader.h"
#include "drive/rehearsal.h"
#include "scenario/adv_manager.h"
#include "support/scene_test.h"
#include "ui/kit/sound.h"

namespace orchard {

// Notes each sound of the story as it starts: music, effects, looping effects and the voice. The screens after it
// are not listened to.
class Ear : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void OnUpdate() override {
    if (screens::ActiveName() != "Main") return;
    AudioManager& audio = AudioManager::Instance();
    size_t source = 0;
    const auto listen = [&](const SoundSource& sound) {
      const Clip* clip = sound.IsPlaying() ? sound.GetClip().get() : nullptr;
      if (clip && clip != playing_[source]) heard.push_back(clip->Name());
      playing_[source++] = clip;
    };
    listen(audio.bgm);
    for (const SoundSource& sound : audio.seArray) listen(sound);
    for (const SoundSource& sound : audio.lseArray) listen(sound);
    listen(audio.voiceArray[0]);
  }

  std::array<const Clip*, 2 + 2 * AudioManager::SE_CHANNEL> playing_{};
};

class PlayTest : public SceneTest {
 protected:
  PlayTest() {
    PrepareRehearsal(game);
    kit::soundPlayer = [this](const std::string& name) { sounds.push_back(name); };
    PlayerNames::playername = "Ada";
    PlayerNames::playerlastnames = "Finch";
  }

  void Play(std::string_view script) { main = Rehearse(game, script); }
  const std::vector<std::string>& Heard() const { return ear.heard; }
  void Reload() { main = LoadMain(game); }

  std::string Words() const { return main->interpreter->presenter->maintext->text; }
  bool TextWaits() const { return main->interpreter->presenter->messagewait->IsActive(); }
  // Without touching anything.
  void AwaitText(std::string_view words) {
    game.Until([&] { return TextWaits() && Words() == words; }, words);
  }
  void Answer(std::string_view button) {
    game.Tap("Dialog/" + std::string(button));
    game.UntilGone("Dialog/" + std::string(button));
  }
  // Where the hub was told to go, or the screen that was loaded directly.
  static std::string Destination() {
    return screens::ActiveName() == "Stopover" ? Stopover::nextScene : screens::ActiveName();
  }

  Handle<ADVManager> main;
  std::vector<std::string> sounds;
  AudioManager& audio = AudioManager::Instance();
  Ear& ear = CreatePersistent("Ear").Add<Ear>();
};

}  // namespace orchard
