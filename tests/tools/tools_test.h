// The fixture for the tools against the real servers, which start with one sample of every kind.
#pragma once

#include "core/settings.h"
#include "engine/scene/screens.h"
#include "engine/storage/json.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"
#include "support/game_test.h"

namespace orchard::tools {

using server::Fault;
using testing::ElementsAre;

class ToolsTest : public GameTest {
 protected:
  void Launch() {
    settings.tools = true;
    game.Launch();
    game.UntilScreen("Tools");
  }

  void TapEach(const std::vector<std::string>& controls) {
    if (!settings.tools) Launch();
    for (const std::string& control : controls) {
      game.Tap(control);
      game.Settle();
    }
  }

  // Types over what the field holds.
  void Fill(std::string_view field, std::string_view text) {
    game.Find(field).Get<InputField>()->SetValue("");
    game.Tap(field);
    game.Type(text);
    game.Wait(4);
  }
  void Choose(const std::string& dropDown, int index) { TapEach({dropDown, "Option" + std::to_string(index)}); }
  std::string ValueOf(std::string_view field) const { return game.Find(field).Get<InputField>()->Value(); }
  int RowCount() const { return game.Find("Rows/Content").ChildCount(); }

  static std::string PathOf(const std::string& endpoint) { return "authoring/" + endpoint + ".php"; }
  std::vector<server::Request> Sent(const std::string& endpoint) const { return server.Requests(PathOf(endpoint)); }
  std::string LastUpload(const std::string& endpoint) const { return Sent(endpoint).back().Field("file").value(); }
  Json LastRecord(const std::string& endpoint) const { return Json::Parse(LastUpload(endpoint)).value(); }
};

}  // namespace orchard::tools
