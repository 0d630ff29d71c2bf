#include "tools/prototype/prototype_layouts.h"

#include "core/settings.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/prototype/pages.h"
#include "tools/prototype/web_test.h"

namespace orchard::tools {
namespace {

constexpr Caption kMyPage{"マイページ", "My page", "Meine Seite", "Ma page"};
constexpr Caption kGacha{"ガチャ", "Gacha", "Gacha", "Gacha"};
constexpr Caption kToTitle{"ツールへ戻る", "Back to the tools", "Zurück zu den Werkzeugen", "Retour aux outils"};
constexpr Caption kDrawOne{"1回引く", "Draw one", "Eine ziehen", "Tirer une carte"};
constexpr Caption kDrawTen{"10回引く", "Draw ten", "Zehn ziehen", "Tirer dix cartes"};
constexpr Caption kNoCards{"引いたカードがここに並びます", "Your cards appear here", "Hier erscheinen deine Karten",
                           "Vos cartes s’affichent ici"};
constexpr Caption kOpening{"ツールに戻っています", "Returning to the tools", "Zurück zu den Werkzeugen …",
                           "Retour aux outils…"};
constexpr Caption kFailed{"通信に失敗しました。ツールに戻ります。", "The request failed. Returning to the tools.",
                          "Die Anfrage ist fehlgeschlagen. Zurück zu den Werkzeugen.",
                          "La requête a échoué. Retour aux outils."};

constexpr const char* kBackdrop = "backdrop/hill_night";
constexpr Placement kLeftButton = at::BottomLeft(kPad, kPad, 288, 56);
constexpr Placement kRightButton = at::BottomRight(kPad, kPad, 288, 56);

Object& BuildPage(Object& screen, std::string_view icon, const Caption& heading, const char* back) {
  return HeadedCard(ToolPage(screen, word::prototype, kBackdrop, Opens(back)).room, "Card", icon, heading,
                    at::Size(640, 360));
}

void BuildNotice(Object& screen, std::string_view icon, const Caption& words) {
  Object& card = kit::Card(ToolPage(screen, word::prototype, kBackdrop, {}).room, "Card", at::Size(640, 240));
  kit::Icon(card, "Icon", icon, at::TopCentre(44, 72, 72), kit::kBlossom);
  kit::Label(card, "Notice", words, at::Bottom(32, 80, kPad), kText.Centred());
}

}  // namespace

void BuildWebTest(Object& screen) {
  BuildNotice(screen, "hourglass_empty", kOpening);
  Object& holder = screen.AddChild("WebTest");
  holder.Add<WebTest>();
  holder.Add<JsonRequestController>();
}

void BuildPrototypeMyPage(Object& screen) {
  auto& page = screen.Add<MypageController>();
  Object& card = BuildPage(screen, "person", kMyPage, kIndexScreen);
  kit::Picture(card, "Portrait", "portrait/noel_icon", at::TopLeft(56, 92, 152, 152));
  page.textUserId = kit::Label(card, "textUserId", "", at::Top(112, 52, 248, kPad), kit::kStrong);
  page.textUserName = kit::Label(card, "textUserName", "", at::Top(172, 52, 248, kPad), kit::kStrong);
  SideButton(card, "ToTitle", "home", kToTitle, Opens("WebTest"), kLeftButton);
  MainButton(card, "ToGacha", "auto_awesome", kGacha, MypageController::OnClickGachaSceneButton, kRightButton);

  auto& post = screen.Add<TestWebRequest>();
  post.URL = settings.prototypeServerURL + "Scenario";
  post.scenario_id = "prologue_1";
}

void BuildPrototypeGacha(Object& screen) {
  auto& page = screen.Add<GachapageController>();
  Object& card = BuildPage(screen, "auto_awesome", kGacha, "PrototypeMyPage");
  Object& board =
      kit::Shape(card, "Board", at::Fill(kPad, kHeadingHeight + 8, kPad, 104), Color::Rgb(0x0A1C30)).Owner();
  page.textGachaResult = kit::Label(board, "textGachaResult", kNoCards, at::Fill(80, 12, 80, 12),
                                    kit::kStrong.Sized(30).In(kWhite).Centred());
  page.textGachaResult->markup = true;
  SideButton(card, "DrawOne", "crop_portrait", kDrawOne, [&page] { page.DoGacha(1); }, kLeftButton);
  MainButton(card, "DrawTen", "style", kDrawTen, [&page] { page.DoGacha(10); }, kRightButton);
}

void BuildPrototypeError(Object& screen) {
  screen.Add<ErrorBackTitle>();
  BuildNotice(screen, "cloud_off", kFailed);
}

}  // namespace orchard::tools
