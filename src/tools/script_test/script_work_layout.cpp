/*
 * Builds the script-test page out of two cards and wires its controls to one ScriptWorkTitle. The
 * Play card holds a server layer and a local layer, of which the tabs show one at a time; the Game
 * card holds the review, ticket and login bonus settings and the button that starts the normal
 * game. The builders store handles in the title's fields and connect callbacks to its methods,
 * while its OnCreate fills in remembered choices and review values. OnCreate and OnUpdate use
 * those handles unchecked, so they have to run after the build.
 */
#include "tools/script_test/script_work_layout.h"

#include "core/counters.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/script_test/developer_aids.h"
#include "tools/script_test/script_work_title.h"

namespace orchard::tools {
namespace {

constexpr Caption kServer{"サーバー", "Server", "Server", "Serveur"};
constexpr Caption kLocal{"ローカル", "Local", "Lokal", "Local"};
constexpr Caption kScenarioId{"シナリオID", "Scenario ID", "Szenario-ID", "ID du scénario"};
constexpr Caption kLanguage{"言語", "Language", "Sprache", "Langue"};
constexpr Caption kRoute{"ルート", "Route", "Route", "Route"};
constexpr Caption kConnect{"接続を確認", "Connect", "Verbinden", "Se connecter"};
constexpr Caption kConnected{"接続済み", "Connected", "Verbunden", "Connecté"};
constexpr Caption kPlay{"再生", "Play", "Abspielen", "Lire"};
constexpr Caption kScript{"スクリプト", "Script", "Skript", "Script"};
constexpr Caption kLine{"行番号（1行目が1）", "Line (the first is 1)", "Zeile (die erste ist 1)",
                        "Ligne (la première est 1)"};
constexpr Caption kFromLine{"この行から再生", "Play from there", "Ab dort abspielen", "Lire depuis là"};
constexpr Caption kGame{"ゲームのテスト", "Testing the game", "Das Spiel testen", "Tester le jeu"};
constexpr Caption kLaunches{"レビュー：起動回数", "Review: launches", "Bewertung: Starts", "Avis : lancements"};
constexpr Caption kDays{"レビュー：経過日数", "Review: days passed", "Bewertung: Tage", "Avis : jours écoulés"};
constexpr Caption kTickets{"ストーリーチケット", "Story tickets", "Story-Tickets", "Tickets d’histoire"};
constexpr Caption kLoginBonus{"ログインボーナス", "Login bonus", "Login-Bonus", "Bonus du jour"};
constexpr Caption kBonusDue{"次回に表示", "Comes next", "Kommt gleich", "À venir"};
constexpr Caption kNormalMode{"ゲームを始める", "Start the game", "Spiel starten", "Lancer le jeu"};

constexpr float kCardWidth = 604;
constexpr float kFull = kCardWidth - 2 * kPad;
// Two halves and the gap between them fill the card's inner width exactly, so kSecondHalf starts
// where the first half and the gap end.
constexpr float kHalf = (kFull - kit::kGap) / 2;
constexpr float kSecondHalf = kPad + kHalf + kit::kGap;
constexpr Placement kCardButton = at::BottomCentre(kPad, 320, 60);

// Row tops lie 100 apart, below the tabs or the heading: Row(0) is 88, Row(2) is 288.
constexpr float Row(int index) { return 88 + static_cast<float>(index) * 100; }
// Starts lower by a caption's height, so that a button without a caption lines up with a captioned
// control beside it.
constexpr Placement UnderNoCaption(float x, int row) {
  return at::TopLeft(x, Row(row) + kCaptionHeight, kHalf, kControlHeight);
}

// Returns the object around the tag's words rather than the words' own, so that one SetActive
// shows or hides the whole tag. It starts hidden and takes the second half of its row.
Object& HiddenTag(Object& parent, std::string name, const Caption& words, int row) {
  Object& tag =
      *kit::Tag(parent, std::move(name), words, UnderNoCaption(kSecondHalf, row), kit::kLeaf).Owner().Parent();
  tag.SetActive(false);
  return tag;
}

void BuildServerLayer(ScriptWorkTitle& title, Object& layer) {
  title.inputField = kit::Field(layer, "inputField", "", Captioned(layer, kScenarioId, {kPad, Row(0), kFull}), kText);
  title.inputField->SetValue("ren_1_1");
  // These choices must stay in the order of kLanguages in the title's source, since ServerPlay
  // uses the index: French is 1 and becomes "fr".
  title.LanguageSelectDropdown =
      kit::Choice(layer, "LanguageSelectDropdown", {word::japanese, word::french, word::english, word::german},
                  Captioned(layer, kLanguage, {kPad, Row(1), kHalf}), kText);
  title.LanguageSelectDropdown->onChanged.Connect([&title](int) { title.SetLanguage(); });
  title.RouteSelectDropdown = kit::Choice(layer, "RouteSelectDropdown", {"1", "2"},
                                          Captioned(layer, kRoute, {kSecondHalf, Row(1), kHalf}), kText);
  title.RouteSelectDropdown->onChanged.Connect([&title](int) { title.SetRoute(); });
  SideButton(
      layer, "Connect", "cloud", kConnect, [&title] { title.Start(title.SetUpServer()); }, UnderNoCaption(kPad, 2));
  title.Panel = HiddenTag(layer, "Panel", kConnected, 2);
  title.accessText = kit::Label(layer, "accessText", "", at::Top(Row(3), 80, kPad), kSmall.Centred());
  title.accessText->Owner().SetActive(false);
  MainButton(layer, "API_Decide", "play_arrow", kPlay, [&title] { title.API_Decide(); }, kCardButton);
}

void BuildLocalLayer(ScriptWorkTitle& title, Object& layer) {
  title.LocalLayer = layer;
  title.dropdown = kit::Choice(layer, "Dropdown", {}, Captioned(layer, kScript, {kPad, Row(0), kFull}), kText);
  title.lineField = kit::Field(layer, "Line", "", Captioned(layer, kLine, {kPad, Row(1), kHalf}), kText);
  // PlayFromLine reads keptLine and not the field, so the text has to be stored at each change.
  title.lineField->onChanged.Connect([](const std::string& typed) { ScriptWorkTitle::keptLine = typed; });
  title.jumpToLine = layer.Add<JumpToLine>();
  // ListLocalScripts switches these two together; a further button that plays a local script
  // belongs in this list too.
  title.localPlayButtons = {
      SideButton(
          layer, "Jump", "fast_forward", kFromLine, [&title] { title.PlayFromLine(); }, UnderNoCaption(kSecondHalf, 1)),
      MainButton(layer, "Decide", "play_arrow", kPlay, [&title] { title.Decide(); }, kCardButton)};
  title.folderNote = kit::Label(layer, "Note", "", at::Top(Row(2), 170, kPad), kSmall.Centred());
}

void BuildPlayCard(ScriptWorkTitle& title, Object& card) {
  Object& server = card.AddChild("ServerLayer");
  BuildServerLayer(title, server);
  BuildLocalLayer(title, card.AddChild("LocalLayer"));
  // Tab 0 is the server layer and 1 the local one. OnCreate compares keptTab with the same 1, so a
  // change of the tab order has to reach both places.
  const auto show = [&](int tab) {
    server.SetActive(tab == 0);
    title.LocalLayer->SetActive(tab == 1);
    ScriptWorkTitle::keptTab = tab;
  };
  kit::Tabs(card, "Source", {{"Server", kServer}, {"Local", kLocal}}, show, at::Top(16, 58, kPad),
            {.first = ScriptWorkTitle::keptTab});
}

void BuildGameCard(ScriptWorkTitle& title, Object& card) {
  title.reviewDebug_Activation_InputField =
      kit::Field(card, "Launches", "", Captioned(card, kLaunches, {kPad, Row(0), kHalf}), kText);
  title.reviewDebug_NextDisplay_InputField =
      kit::Field(card, "DaysPassed", "", Captioned(card, kDays, {kSecondHalf, Row(0), kHalf}), kText);

  DropDown& gauge = kit::Choice(card, "Gauge", {}, Captioned(card, kTickets, {kPad, Row(1), kFull}), kText);
  const int tickets = QARVMainSystem::storyGauge;
  // Lists each count from 0, so that the index is the count itself. The larger bound keeps the
  // present count selectable: with a maximum of 5 and 7 held, the list ends at 7.
  for (int count = 0; count <= std::max(tickets, QARVMainSystem::storyGaugeMax); ++count)
    gauge.options.push_back(std::to_string(count));
  gauge.SetIndex(tickets);
  gauge.onChanged.Connect(ScriptWorkTitle::GaugeDebug);

  Object& due = HiddenTag(card, "BonusDue", kBonusDue, 2);
  SideButton(
      card, "LoginBonus", "redeem", kLoginBonus, [&due] { ScriptWorkTitle::LoginBonusDebug(due); },
      UnderNoCaption(kPad, 2));

  Object& device =
      kit::Shape(card, "Device", at::Top(Row(3) + 8, 76, kPad), kit::kMist.WithAlpha(0.6f), {.radius = 14}).Owner();
  // Works on the texts that hang below the shape when OnStart runs, so the label can still be
  // added after it here.
  device.Add<EditorAutoChangeFont>().font = Font::kSerif;
  kit::Label(device, "DeviceId", "", at::Fill(20, 4, 20, 4), kSmall).Owner().Add<GetIDTest>();
  SideButton(card, "startNormalMode", "home", kNormalMode, [&title] { title.StartNormalMode(); }, kCardButton);
}

}  // namespace

void BuildScriptWorkTitle(Object& screen) {
  auto& title = screen.Add<ScriptWorkTitle>();
  Object& room = ToolPage(screen, word::scriptTest, "backdrop/orchard_evening", Opens(kIndexScreen)).room;
  BuildPlayCard(title, kit::Card(room, "Play", at::MiddleLeft(0, kCardWidth, kRoom.y)));
  BuildGameCard(title, HeadedCard(room, "Game", "tune", kGame, at::MiddleRight(0, kCardWidth, kRoom.y)));
}

}  // namespace orchard::tools
