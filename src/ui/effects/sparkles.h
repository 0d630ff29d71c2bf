// Sparkles that play whenever they are shown, and a burst of them.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Turns, rises and fades the image on its object.
class kirakira01Animation : public Component {
 protected:
  void OnEnable() override { Start(Animate()); }

 private:
  Routine<> Animate();
};

// Lets the image on its object twinkle.
class kirakira02Animation : public Component {
 protected:
  void OnEnable() override { Start(Animate()); }

 private:
  Routine<> Animate();
};

// Spawns four rising sparkles, one after the other.
class kirakira02Particle : public Component {
 public:
  std::vector<Handle<Object>> Obj;  // at least two templates
  Handle<Object> targetLayer;

 protected:
  void OnStart() override { Start(Burst()); }

 private:
  Routine<> Burst();
  void Spawn();
};

// A burst around `position`, which plays when it is first shown.
Object& BuildSparkleBurst(Object& parent, Vec2 position = {});

}  // namespace orchard
