#include "tools/prototype/pages.h"

#include <fmt/format.h>

#include "core/language.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"
#include "tools/prototype/web_test.h"

namespace orchard::tools {
namespace {

// What failed follows in a sentence of its own.
constexpr Caption kFailed{"引けませんでした。{}", "The draw failed. {}", "Das Ziehen ist fehlgeschlagen. {}",
                          "Le tirage a échoué. {}"};
constexpr Caption kPostFailed{
    "最初の送信「{}」に失敗しました。{} ガチャはそのまま使えます。"
    "送り直すには、ツールからプロトタイプを開き直してください。",
    "The opening post “{}” failed. {} The draw works without it; to send it again, open the prototype again from the "
    "tools.",
    "Der Eröffnungsversand „{}“ ist fehlgeschlagen. {} Das Ziehen geht auch ohne; um ihn erneut zu senden, öffne den "
    "Prototyp noch einmal über die Werkzeuge.",
    "L’envoi d’ouverture « {} » a échoué. {} Le tirage fonctionne sans lui ; pour le renvoyer, rouvrez le prototype "
    "depuis les outils."};
constexpr Caption kNoCards{"引けませんでした。応答にカードがありません。", "The draw failed. The answer held no cards.",
                           "Das Ziehen ist fehlgeschlagen. Die Antwort enthielt keine Karten.",
                           "Le tirage a échoué. La réponse ne contenait aucune carte."};

std::string CardText(int card) {
  const std::string number = std::to_string(card);
  if (card < 2000) return number + " ";
  return (card < 3000 ? "<color=yellow>" : "<color=red>") + number + "</color> ";
}

}  // namespace

void GachapageController::OnCreate() { WebTest::Instance(); }

void GachapageController::DoGacha(int times) {
  if (std::exchange(isProcessing, true)) return;
  WebTest::jrc->StartConnection("Gacha", WriteRecord(SendData{.times = times}));
}

void GachapageController::OnUpdate() {
  if (!isProcessing || WebTest::jrc->isConnecting()) return;
  isProcessing = false;
  // A failed draw is told on the page, which stays for the next one.
  if (!WebTest::jrc->recievedData)
    return request_line::Failed(fmt::format(fmt::runtime(kFailed.Now()), WebTest::jrc->failure));
  const auto json = WebTest::jrc->getRecievedJson();
  const auto result = json ? ReadRecord<GachaResult>(*json) : std::nullopt;
  if (!result || result->output.IsAbsent()) {
    log::Warning("The prototype's draw answered no cards: {}", json.value_or(""));
    return request_line::Failed(kNoCards.Now());
  }
  textGachaResult->text.clear();
  for (const GachaData& drawn : result->output) textGachaResult->text += CardText(drawn.chara_card_id);
}

// "Gacha" is the name of the game's own screen.
void MypageController::OnClickGachaSceneButton() { screens::LoadAsync("PrototypeGacha"); }

void MypageController::OnUpdate() {
  textUserId->text = "User ID : " + std::to_string(WebTest::userId);
  textUserName->text = "User Name : " + WebTest::userName;
}

Routine<> ErrorBackTitle::GoBack() {
  co_await Seconds(2);
  screens::Load("WebTest");
}

Routine<> TestWebRequest::Post() {
  const std::string command = FileName(URL);
  request_line::Began(command);
  const HttpTransfer transfer = http::Send(HttpRequest::PostForm(URL, {{"scenario_id", scenario_id}}));
  co_await transfer;
  const HttpResponse& response = transfer.Response();
  if (response.Ok()) co_return request_line::Answered(command);
  const std::string why = authoring::Describe(authoring::FailureOf(response, URL));
  log::Warning("The prototype's opening post failed: {}", why);
  request_line::Failed(fmt::format(fmt::runtime(kPostFailed.Now()), command, why));
}

}  // namespace orchard::tools
