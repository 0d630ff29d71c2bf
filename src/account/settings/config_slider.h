// Ties the slider on its object to a setting, which it stores at every change.
#pragma once

#include "core/level_setting.h"
#include "engine/scene/component.h"

namespace orchard {

class ConfigSlider : public Component {
 public:
  explicit ConfigSlider(const LevelSetting& setting) : setting_(setting) {}

 private:
  void OnEnable() override;
  void Store(float level) const;

  const LevelSetting& setting_;
};

}  // namespace orchard
