// The content builder only counts characters; this measures the stories in the real message window.
#include "core/play/play_request.h"
#include "drive/reader.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "support/sample_scripts.h"

namespace orchard {
namespace {

// What the window shows of a script, in every language.
std::vector<std::string> TextsOf(const server::Script& script) {
  std::vector<server::Text> pieces{script.after};
  for (const server::ScriptRoute& route : script.routes) pieces.push_back(route.script);
  for (const server::Choice& choice : script.choices) pieces.push_back(choice.script);
  std::vector<std::string> texts;
  for (const server::Text& piece : pieces) {
    for (const std::string& translation : piece.translations) {
      // The placeholder is replaced before the test for '[' below, or a line that opens with the
      // player's name would be dropped as a command. The twelve-letter name stands in for a long
      // one.
      for (const std::string& line : Split(ReplaceAll(translation, "[主人公]", "Maximilianne"), "\n")) {
        if (!line.empty() && !line.starts_with('[')) texts.push_back(line);
      }
    }
  }
  return texts;
}

using SampleTexts = GameTest;

TEST_F(SampleTexts, EveryTextFitsTheWindowWithoutShrinking) {
  StartAtHome();
  PlayRequest::scenario = "ren_happy_en";
  PlayRequest::playByName = true;
  screens::Load("Main");
  // Reading up to this word brings up the real message window, whose label is then borrowed for
  // measuring. The reference holds as long as "Main" stays loaded.
  ReadUntil(game, "Duchess");
  Text& window = *screens::Loaded("Main")->Find("Canvas_depth1")->Find("Message/MainText")->Get<Text>();

  int measured = 0;
  for (const server::Script* script : AllScripts(server.GetCatalogue())) {
    for (const std::string& text : TextsOf(*script)) {
      // The text is set straight on the label and measured without waiting a frame. The height it
      // would need is held against the label's actual height, and a failure names the script and
      // goes on.
      window.text = text;
      EXPECT_LE(window.PreferredHeight(), window.Owner().ActualSize().y) << script->id << ": " << text;
      EXPECT_FALSE(window.LacksGlyph()) << script->id << ": " << text;
      ++measured;
    }
  }
  // Without this, an empty catalogue or a filter that drops too much would pass with nothing
  // measured.
  EXPECT_GT(measured, 2000);
}

}  // namespace
}  // namespace orchard
