// The petals that mark taps and drags, over every screen.
#pragma once

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite_animation.h"

namespace orchard {

// One slot of the pool.
class TapEffectPut : public Component {
 public:
  Handle<SpriteAnimationPlayer> m_ssRoot;
  Handle<Object> ChildObj;

  void AnimeStart();

 private:
  bool callbackPlayEnd();
};

class TapEffect : public Component {
 public:
  static constexpr int max = 10;
  static constexpr float kNotHeld = -1;

  Handle<Object> Effect01;
  Handle<Object> PutFolder;
  Handle<Camera> sspjCamera;
  // In window pixels: where the last effect of the held press was placed, and where the pointer is.
  float SaveX = kNotHeld;
  float SaveY = kNotHeld;
  float mx = 0;
  float my = 0;
  int NowCount = 0;
  std::vector<Handle<Object>> EffectObj;

  // Made on the first request; it outlives screen changes.
  static TapEffect& Instance();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Place(float scale);

  static inline Handle<TapEffect> mInstance;
};

}  // namespace orchard
