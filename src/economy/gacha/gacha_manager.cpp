#include "economy/gacha/gacha_manager.h"

#include <algorithm>

#include "common/banner_jump.h"
#include "common/gems.h"
#include "common/look/item_art.h"
#include "common/look/showcase.h"
#include "core/answer_queries.h"
#include "core/dialog/my_dialog.h"
#include "core/dialog/tell.h"
#include "core/kept_acts.h"
#include "core/language.h"
#include "core/qarv_main_system.h"
#include "core/system_text_manager.h"
#include "economy/common/receiving.h"
#include "economy/gem_shop/gem_shop.h"
#include "engine/scene/screens.h"

namespace orchard {
namespace {

using namespace QARVMainSystem;

constexpr Caption kPrizeWaits{"ガチャは完了しています。\n景品はプレゼントボックスに届いています。",
                              "The draw went through.\nYour prize is waiting in the present box.",
                              "Die Ziehung hat geklappt.\nDein Preis wartet in der Geschenkbox.",
                              "Le tirage a bien eu lieu.\nVotre lot vous attend dans la boîte à cadeaux."};

std::vector<GachaData> GachasOf(int charaNo) {
  const CharacterData* character = GetCharacterData(charaNo);
  const auto names = [&](const std::string& id) {
    return charaNo == 0 || id == "all" || (character && id == character->characterID);
  };
  std::vector<GachaData> gachas = gachaGet.value_or(GachaGet()).gachas;
  std::erase_if(gachas, [&](const GachaData& gacha) { return std::ranges::none_of(gacha.characterIDs, names); });
  return gachas;
}

int PrizesLeft(const GachaData& gacha) {
  return std::max(gacha.itemCount.value_or(0) - gacha.haveItemCount.value_or(0), 0);
}

int Price(const GachaData& gacha, bool all) {
  return gacha.usePaidPoint.value_or(0) * (all ? PrizesLeft(gacha) : std::min(PrizesLeft(gacha), 1));
}

}  // namespace

// The tabs are created later, and then ask for this tab's list.
void GachaManager::OnCreate() { tabManager->tabNo = BannerTab(isZeroAll); }

void GachaManager::OnStart() { ForgetBannerJump(); }

void GachaManager::OnUpdate() {
  if (gachaThumnailMyScroll->GetNum() == prevMyScrollNum) return;
  prevMyScrollNum = gachaThumnailMyScroll->GetNum();
  SetScoreText();
  SetDrawButton();
}

void GachaManager::SetGachaList(int charaNo) {
  charaNo_ = charaNo;
  gachaDataList = GachasOf(charaNo);
  gachaThumnailMyScroll->Content->DestroyChildren();
  prevMyScrollNum = 0;
  for (int no = 0; const Gacha& gacha : gachaDataList) {
    AddShowcaseCard(*gachaThumnailMyScroll, gacha.imagePath, gacha.name, gacha.description);
    if (!bannerJumpID.empty() && gacha.gachaID == bannerJumpID) prevMyScrollNum = no;
    ++no;
  }
  commingSoonText->SetActive(gachaDataList.empty());
  TurnTo(*gachaThumnailMyScroll, prevMyScrollNum);
  SetScoreText();
  SetDrawButton();
}

// The cards stay unless a gacha has come or gone; otherwise the next draw would pay for one that is not shown.
void GachaManager::RefreshList() {
  std::vector<Gacha> fresh = GachasOf(charaNo_);
  if (!std::ranges::equal(fresh, gachaDataList, {}, &Gacha::gachaID, &Gacha::gachaID)) return SetGachaList(charaNo_);
  gachaDataList = std::move(fresh);
  SetScoreText();
  SetDrawButton();
}

GachaData GachaManager::Shown() const {
  return prevMyScrollNum < std::ssize(gachaDataList) ? gachaDataList.at(prevMyScrollNum) : Gacha();
}

void GachaManager::SetScoreText() {
  scoreLeftText->text = NumberText(Shown().haveItemCount.value_or(0));
  scoreRightText->text = NumberText(Shown().itemCount.value_or(0));
}

void GachaManager::SetDrawButton() {
  const Gacha gacha = Shown();
  prizeListButton->interactable = !gachaDataList.empty();
  oneDrawButton->interactable = allDrawButton->interactable = PrizesLeft(gacha) > 0;
  oneDrawButtonText->text = NumberText(Price(gacha, false));
  allDrawButtonText->text = NumberText(Price(gacha, true));
}

Routine<> GachaManager::DrawRoutine(bool all) {
  // A draw whose fate is still unknown may have taken the gems, so the next tap asks for it again with its key.
  if (const std::optional<bool> resent = co_await KeptActs::SendInstead("user/gacha/play")) {
    const InputPause pause;
    if (*resent) co_await ReceivePrizes();
    co_return;
  }
  const Gacha gacha = Shown();
  if (LacksGems(Price(gacha, all))) {
    OpenGemShop(GemShopType::Gacha);
    co_return;
  }
  const InputPause pause;
  // Kept, so that a draw whose answer a kill cut off is asked for again by the next start, which tells where the prize
  // went.
  const KeptActs::Act draw =
      KeptActs::New("user/gacha/play", {{"gachaID", gacha.gachaID}, {"all", all ? "true" : "false"}});
  KeptActs::Keep(draw);
  if (co_await KeptActs::Send(draw.key, YESNO) || co_await RecoverDraw(gacha, draw.key)) co_await ReceivePrizes();
}

// Receives the prizes of the draw just answered and shows them, whatever becomes of the requests that follow: the draw
// is done, and a player who believed that it failed would pay again. The box is read again for the page; failing that,
// the page counts what the draw told.
Routine<> GachaManager::ReceivePrizes() {
  const GachaPlay draw = *gachaPlay;
  for (const GachaPresent& prize : draw.present) co_await UsePresent(NumberText(prize.presentID));
  if ((co_await MyWebRequest::Post("user/gacha/get", YESNO)).answered) {
    RefreshList();
  } else {
    CountDrawn(draw);
  }
  // Prizes hold hearts, which the header would otherwise miss. They are won whatever becomes of this request.
  co_await RefreshStatus();
  gachaPlay = draw;
  co_await screens::LoadAsync("GachaGet", LoadMode::kAdditive);
  screens::SetActive("GachaGet");
  DrawItemListPOPUP->SetActive(true);
}

void GachaManager::CountDrawn(const QARVMainSystem::GachaPlay& draw) {
  const auto drawn = std::ranges::find(gachaDataList, draw.gachaID, &Gacha::gachaID);
  if (drawn == gachaDataList.end()) return;
  drawn->haveItemCount =
      std::min(drawn->haveItemCount.value_or(0) + static_cast<int>(draw.present.size()), drawn->itemCount.value_or(0));
  SetScoreText();
  SetDrawButton();
}

// An answer that was lost or came back unreadable leaves the draw unknown, so the page reads the box and the gems
// again. A draw that did happen is asked for once more with its key, which the server answers as before without
// drawing twice, so that its prizes are received as those of any draw; failing that, the player learns where they are.
Routine<bool> GachaManager::RecoverDraw(Gacha before, std::string key) {
  if (!KeptActs::IsKept(key)) co_return false;  // refused in the server's words: nothing was drawn
  const bool reread = (co_await MyWebRequest::Post("user/gacha/get", YESNO)).answered;
  co_await RefreshStatus();
  if (!reread) co_return false;  // still unknown: the hub asks for it again
  RefreshList();
  const auto now = std::ranges::find(gachaDataList, before.gachaID, &Gacha::gachaID);
  if (now == gachaDataList.end() || now->haveItemCount.value_or(0) <= before.haveItemCount.value_or(0)) {
    KeptActs::Drop(key);
    co_return false;
  }
  if (co_await KeptActs::Send(key, NOTIFY)) co_return true;
  KeptActs::Drop(key);
  co_await MyWebRequest::Post("user/present/get", NOTIFY);
  co_await TellOK(kPrizeWaits.Now(), GateDuringOK::HeldOn);
  co_return false;
}

Routine<> GachaManager::ItemListRoutine() {
  const InputPause pause;
  const Form form{{"gachaID", Shown().gachaID}};
  if ((co_await MyWebRequest::Post("user/gacha/detail", YESNO, form.WithLang())).answered) {
    ItemListPOPUP->SetActive(true);
  }
}

void GachaManager::GachaInfo() {
  const SystemLanguage& rules = SystemTextManager::systemTextJson.faq.aboutGacha;
  Start(MyDialog::shared->ShowDialogCLOSE(TextOf(rules), TitleOf(rules), MyDialog::POPSIZE::M));
}

}  // namespace orchard
