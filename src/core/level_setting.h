// The settings that run from 0 to 1, as the sliders and the pad's bars read and change them.
#pragma once

#include "core/language.h"

namespace orchard {

struct LevelSetting {
  const char* name;
  const char* icon;
  Caption words;
  // A reader setting itself, or the largest amplitude of the mixer's `parameter`.
  float* number;
  const char* parameter = nullptr;
  // Where a slider, or the story's settings screen, keeps it.
  const char* key = nullptr;

  float Get() const;
  void Set(float level) const;
};

namespace levels {

extern const LevelSetting bgm;
extern const LevelSetting se;
extern const LevelSetting voice;
extern const LevelSetting messageSpeed;
extern const LevelSetting messageTransparent;
extern const LevelSetting messageTextTransparent;
extern const LevelSetting autoSpeed;
extern const LevelSetting skipSpeed;

}  // namespace levels
}  // namespace orchard
