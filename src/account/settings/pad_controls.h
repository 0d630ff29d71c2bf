// The controls of the pad's settings screen. They change the live values only, and mark the change as pending.
#pragma once

#include "core/level_setting.h"
#include "engine/graphics/image.h"
#include "ui/pad/move_events.h"

namespace orchard {

class PadSetting : public Component {
 public:
  // Records the pad's direction while the control's row has the focus.
  Handle<MyButtonSliderEvent> mybutontslider;

  // Left is negative. Touch buttons call it too.
  virtual void Move(float move) = 0;

 protected:
  virtual void Read() = 0;

 private:
  void OnEnable() override { Read(); }
  void OnUpdate() override;
};

// Sits on the bar, which is built at its full width.
class ConfigBar : public PadSetting {
 public:
  explicit ConfigBar(const LevelSetting& setting) : setting_(setting) {}

  void Move(float move) override;

 private:
  void OnCreate() override { width_ = Owner().size.x; }
  void Read() override;
  void Show(float value);

  const LevelSetting& setting_;
  float width_ = 0;
  float value_ = 0;
};

// Left turns it on, right turns it off.
class ConfigOnOff : public PadSetting {
 public:
  // The flag that it switches; without one, it mutes the mixer's `VoiceGroup`.
  bool* flag = nullptr;
  std::string VoiceGroup;

  int GetValue() const { return value_; }
  void Move(float move) override;

 private:
  void Read() override;

  int value_ = 0;
};

class ConfigSystemVoice : public PadSetting {
 public:
  Handle<Image> targetImage;
  // One for each character, and a last one for "random".
  std::vector<SpritePtr> sprites;

  void Move(float move) override;

 private:
  void Read() override;
};

}  // namespace orchard
