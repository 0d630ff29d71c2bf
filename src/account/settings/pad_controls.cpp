/*
 * Holds the pad controls for settings: a bar, an on/off switch and a voice chooser. PadSetting
 * turns pad input into calls of Move, which change the live setting at once and raise
 * Config::changeParam.
 */
#include "account/settings/pad_controls.h"

#include <cmath>

#include "core/audio_settings.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr float kBarStep = 0.2f;
constexpr float kMuted = -80;

// Float steps, and the round trip through decibels, leave a residue at the ends.
float Snapped(float level) {
  constexpr float kResidue = 0.001f;
  return level < kResidue ? 0 : level > 1 - kResidue ? 1 : level;
}

}  // namespace

void PadSetting::OnUpdate() {
  // Reading comes before the stop check, so a reset shows even while a question blocks input.
  if (Config::initConfig) Read();
  if (Config::upDateStop) return;
  if (const float move = mybutontslider->GetMove().x; move != 0) Move(move);
}

void ConfigBar::Read() { Show(setting_.Get()); }

void ConfigBar::Show(float value) {
  value_ = Snapped(value);
  // The extra 1 leaves a sliver of the bar at level 0.
  Owner().size.x = std::floor(width_ * value_) + 1;
}

void ConfigBar::Move(float move) {
  const float before = value_;
  Show(value_ + move * kBarStep);
  // At either end the snapped level stays the same, so nothing is marked as changed.
  if (value_ == before) return;
  Config::changeParam = true;
  setting_.Set(value_);
  kit::PlaySound(kit::Sound::kSelect);
}

void ConfigOnOff::Read() { value_ = flag ? *flag : AudioSettings::Mixer.Decibels(VoiceGroup + "Volume") == 0.0f; }

void ConfigOnOff::Move(float move) {
  const int value = value_ - static_cast<int>(move);
  if (value < 0 || value > 1) return;
  value_ = value;
  Config::changeParam = true;
  if (flag) {
    *flag = value != 0;
  } else {
    AudioSettings::Mixer.SetDecibels(VoiceGroup + "Volume", value != 0 ? 0 : kMuted);
  }
  kit::PlaySound(kit::Sound::kOk);
}

void ConfigSystemVoice::Read() { targetImage->sprite = sprites.at(AudioSettings::sysvoiceCharaNo); }

void ConfigSystemVoice::Move(float move) {
  const int choices = AudioSettings::sysvoiceCharaMax + 1;
  // Adding choices - 1 steps back without going negative: from 0 it leads to the last choice.
  AudioSettings::sysvoiceCharaNo = (AudioSettings::sysvoiceCharaNo + (move < 0 ? choices - 1 : 1)) % choices;
  Config::changeParam = true;
  kit::PlaySound(kit::Sound::kSelect);
  Read();
}

}  // namespace orchard
