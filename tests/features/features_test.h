// The fixture for the side features: the real game and server, played by taps.
#pragma once

#include <gmock/gmock.h>

#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "drive/view.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/control.h"
#include "support/game_test.h"

namespace orchard {

using server::AccountEditor;
using server::Fault;
using server::Fields;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FeaturesTest : public GameTest {
 protected:
  // Waits two more frames after the screen has appeared, so that callers meet it once it has had
  // time to run.
  void Go(std::string_view control, std::string_view screen) {
    game.Tap(control);
    game.UntilScreen(screen);
    game.Wait(2);
  }
  bool Enabled(std::string_view button) const { return game.Find(button).Get<Button>()->interactable; }
  // Returns a copy of the newest request of that name. Without one, size() - 1 wraps around and
  // at() throws, so a missing request fails the test.
  server::Request Last(std::string_view name) const {
    const auto requests = server.Requests(name);
    return requests.at(requests.size() - 1);
  }
};

}  // namespace orchard
