#include "tools/prototype/pages.h"

#include "engine/net/http.h"
#include "engine/scene/screens.h"
#include "engine/storage/record.h"
#include "tools/prototype/web_test.h"

namespace orchard::tools {
namespace {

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
  const auto json = WebTest::jrc->getRecievedJson();
  if (!json) return;
  const auto result = ReadRecord<GachaResult>(*json);
  if (!result || result->output.IsAbsent()) return screens::Load("Error");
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
  const HttpTransfer transfer = http::Send(HttpRequest::PostForm(URL, {{"scenario_id", scenario_id}}));
  co_await transfer;
}

}  // namespace orchard::tools
