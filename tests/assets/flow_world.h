// The real game and server, with every destination blank, so that the wire shows the flow's requests alone.
#pragma once

#include <gmock/gmock.h>

#include "assets/flow/change_scene_async.h"
#include "assets/flow/stopover.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace orchard {

using Lines = std::vector<std::string>;

class FlowTest : public GameTest {
 protected:
  static server::Fault AccountMoved() { return server::Fault::Answer(401, R"({"errors":"auth error"})"); }
  static server::Fault NewVersion() {
    return server::Fault::Answer(200, R"({"versions":[{"platform":"android","version":"2.0.0"}]})");
  }

  void Launch() {
    game.Launch();
    for (const std::string& name : screens::Names()) {
      const bool ours = name == "Loading" || name == "DownloadAssets" || name == "Stopover" || name == "RouteSelect";
      if (!ours) screens::Register({name, [](Object&) {}});
    }
  }
  void LaunchToTitle() {
    Launch();
    game.UntilScreen("Top");
    Wire();
  }
  void LaunchToHome() {
    LaunchToTitle();
    screens::Load("DownloadAssets");
    game.UntilScreen("MyPage");
    Wire();
  }

  // Both give the screen on which the player ends up.
  std::string Switch(const std::string& scene) {
    SwitcherOf(*screens::Active()).LoadSceneAsync(scene);
    game.Until([] { return !ChangeSceneAsync::isProcessing; }, "the end of the change");
    return screens::ActiveName();
  }
  std::string ThroughHub(const std::string& scene) {
    Stopover::GoTo(scene);
    game.Wait();
    game.Until([] { return !screens::Loaded("Stopover"); }, "the end of the stop-over");
    return screens::ActiveName();
  }

  // The requests since the last call, as "name?body". A body of the language alone and the local time are left out.
  Lines Wire() {
    Lines lines;
    for (const server::Request& request : server.Requests()) {
      const std::string body =
          request.Field("localTime") ? request.body.substr(request.body.find('&') + 1) : request.body;
      lines.push_back(std::string(request.Name()) + (body == "lang=en" || body.empty() ? "" : "?" + body));
    }
    server.ClearRequests();
    return lines;
  }
  static Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  server::AccountEditor account = PrepareReturningPlayer(server);
};

}  // namespace orchard
