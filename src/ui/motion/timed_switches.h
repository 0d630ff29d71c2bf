// Components that show or hide objects after a number of frames. Each enabling starts them anew.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

// Hides its objects, then shows each from its frame on. It is done once the last of the list shows.
class ObjectActive : public Component {
 public:
  std::vector<Handle<Object>> obj;
  std::vector<int> delayframe;
  bool endDisable = false;
  // Nothing shows in the first frame.
  bool zeroFrameNoUpdate = false;

  bool GetCanUpDate() const { return canUpdate_; }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int frame_ = 0;
  bool canUpdate_ = true;
};

// Hides each of its objects at its frame. It is done at the frame of the last of the list.
class ObjectInactive : public Component {
 public:
  std::vector<Handle<Object>> obj;
  std::vector<int> delayframe;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int frame_ = 0;
  bool canUpdate_ = true;
};

// Hides its own object when its count runs out.
class AutoDisable : public Component {
 public:
  // In milliseconds.
  int time = 0;
  // Every enabling starts the count.
  bool noStartDisable = false;

  void StartDisable();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int framecount_ = 0;
  bool countstart_ = false;
};

}  // namespace orchard
