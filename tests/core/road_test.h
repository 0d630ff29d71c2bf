// The fixture for calls to a real server from a bare scene, with a dialog that shows its text to the test.
#pragma once

#include "core/dialog/my_dialog.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "drive/sandbox.h"
#include "engine/toolkit/input_gate.h"
#include "support/scene_test.h"

namespace orchard {

class BareDialog : public MyDialog {
 public:
  std::vector<std::string> texts;
  bool asksYesOrNo = false;

 protected:
  void Open(Panel panel, const Content& content) override {
    texts.push_back(content.text);
    asksYesOrNo = panel == Panel::kYesNo;
  }
  void BeginFadeOut(Panel) override {}
  bool FadeEnded(Panel) const override { return true; }
  void Hide(Panel) override {}
};

class RoadTest : public SceneTest {
 protected:
  using Result = MyWebRequest::Result;

  RoadTest() {
    Connect(game, server);
    MyDialog::shared = dialog;
    QARVMainSystem::userToken = account.token;
    prefs::SetString(keys::kUserToken, account.token);
  }

  // Steps until `done`, closing each dialog, which must be within the player's reach, with `yes`.
  void PlayUntil(const std::function<bool()>& done, bool yes = true) {
    game.Until([&] {
      if (dialog.GetShowDialog()) {
        EXPECT_TRUE(InputGate::IsOpen());
        dialog.DecideYESNO(yes);
      }
      return done();
    });
  }

  Result Finish(Routine<Result> call, bool yes = true) {
    std::optional<Result> result;
    caller.Start(Await(std::move(call), &result));
    PlayUntil([&] { return result.has_value(); }, yes);
    return *result;
  }

  // Makes one call, which the server answers with `body`.
  Result Receive(const std::string& path, const std::string& body) {
    server.Inject(path, server::Fault::Answer(200, body));
    return Finish(MyWebRequest::Post(path, NONE));
  }

  server::LocalServer server;
  server::AccountEditor account = server.CreateAccount();
  BareDialog& dialog = CreatePersistent("Dialog").Add<BareDialog>();
  Component& caller = screen.AddChild("Caller").Add<Component>();

 private:
  static Routine<> Await(Routine<Result> call, std::optional<Result>* result) { *result = co_await std::move(call); }
};

}  // namespace orchard
