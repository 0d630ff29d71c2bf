#include "account/settings/config_slider.h"

#include "engine/storage/preferences.h"
#include "engine/toolkit/slider.h"

namespace orchard {

void ConfigSlider::OnEnable() {
  Slider& slider = *Owner().Get<Slider>();
  // Showing the live value is no change of the player's.
  slider.onChanged.Disconnect(*this);
  slider.SetValue(setting_.Get());
  slider.onChanged.Connect(*this, [this](float level) { Store(level); });
}

void ConfigSlider::Store(float level) const {
  setting_.Set(level);
  prefs::SetFloat(setting_.key, level);
  prefs::Save();
}

}  // namespace orchard
