// Components that tie other things to their object.
#pragma once

#include "engine/text/text.h"
#include "engine/toolkit/control.h"
#include "ui/utilities/visibility.h"

namespace orchard {

// Shows and hides other objects with its own.
class InterlockEnableAndDisable : public Component {
 public:
  std::vector<Handle<Object>> obj;

 private:
  void OnEnable() override { SetShown(obj, true); }
  void OnDisable() override { SetShown(obj, false); }
};

// Clears generated entries when their list is hidden.
class OnDisableChildObjectDestroy : public Component {
  void OnDisable() override { Owner().DestroyChildren(); }
};

// Calls off the panel switcher's automatic movie when its object shows.
class AutoMovieDisable : public Component {
 public:
  std::function<void()> clearAutoMovie;

 private:
  void OnEnable() override {
    if (clearAutoMovie) clearAutoMovie();
  }
};

// The parts of a list's entry, for the screen that fills it.
class CommonReferenceScript : public Component {
 public:
  Handle<Text> text;
  Handle<Button> button;
  Handle<Image> icon;
  Handle<Image> markIcon;
};

}  // namespace orchard
