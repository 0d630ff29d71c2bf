// The audio service's process-wide values, kept below it so that the settings store can write them.
#pragma once

#include <string>

#include "engine/audio/mixer.h"

namespace orchard {

struct AudioSettings {
  // Has the parameters "MasterVolume", "BGMVolume", "SEVolume", "VOICEVolume" and "ETCVolume" once the service exists.
  static inline orchard::Mixer Mixer;
  static inline float bgmMaxVol = 1;
  static inline float seMaxVol = 1;

  // The system voice's character: an index, or `sysvoiceCharaMax` for a random one each time.
  static inline int sysvoiceCharaNo = 0;
  static inline int sysvoiceCharaMax = 0;

  // Between a setting from 0 to 1 and a mixer parameter, for a group whose largest volume is `maxVolume`.
  static float ToDecibels(float volume, float maxVolume = 1);
  static float ToVolume(float decibels, float maxVolume = 1);
};

}  // namespace orchard
