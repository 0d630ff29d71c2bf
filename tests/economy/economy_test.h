// The fixture for the economy: a returning player at home, with a purse.
#pragma once

#include "assets/flow/change_scene_async.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "engine/scene/screens.h"
#include "engine/toolkit/control.h"
#include "platform/local/stand_ins.h"
#include "support/game_test.h"

namespace orchard {

using platform::Local;
using server::Fault;
using server::Fields;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EconomyTest : public GameTest {
 protected:
  // Must run before anything that reads `account`. `prepare` runs after the purse is filled and
  // may change it again. Requests made on the way home are forgotten, so counts start with the
  // test's own actions.
  void Start(int gems, int hearts = 0, const std::function<void(server::AccountEditor&)>& prepare = {}) {
    account = StartAtHome([&](server::AccountEditor& player) {
      player.SetGems(gems).SetHearts(hearts);
      if (prepare) prepare(player);
    });
    server.ClearRequests();
  }

  // Travels by the active screen's own switcher, so that screen must have one.
  void Visit(const std::string& screen) {
    SwitcherOf(*screens::Active()).Visit(screen);
    game.UntilScreen(screen);
  }

  // Compares the server's account and the header, so a screen with the header must be showing.
  // Settling first lets running updates finish.
  void ExpectBalances(int gems, int hearts) {
    game.Settle();
    EXPECT_EQ(account->State().gems, gems);
    EXPECT_EQ(account->State().hearts, hearts);
    EXPECT_EQ(game.TextOf("Header/Gems"), std::to_string(gems));
    EXPECT_EQ(game.TextOf("Header/Hearts"), std::to_string(hearts));
  }

  bool Enabled(std::string_view button) const { return game.Find(button).Get<Button>()->interactable; }
  int Sent(std::string_view request) const { return static_cast<int>(server.Requests(request).size()); }
  // With no such request sent, the index wraps round and `at` throws.
  Fields LastForm(std::string_view request) const { return server.Requests(request).at(Sent(request) - 1).fields; }

  std::optional<server::AccountEditor> account;
};

}  // namespace orchard
