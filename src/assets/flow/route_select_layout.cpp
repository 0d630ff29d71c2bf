/*
 * Builds a titled page with the residents' portraits and an invitation card in front of them. The
 * card's button leads on to "DownloadAssets", and the page itself is given the way back to
 * "Title". The texts are held in Japanese, English, German and French.
 */
#include "assets/flow/route_select_layout.h"

#include "assets/flow/change_scene_async.h"
#include "assets/flow/waiting_layout.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"六つの物語", "Six stories", "Sechs Bewohner", "Six histoires"};
constexpr Caption kInvitation{"クイルムーア館で、\nあなたの手紙を待っている人がいます。",
                              "Someone at Quillmoor House\nis waiting for your letter.",
                              "In Haus Quillmoor\nwartet jemand auf deinen Brief.",
                              "À la maison Quillmoor,\nquelqu’un attend votre lettre."};
constexpr Caption kEnter{"館へ向かう", "Go to the house", "Zum Haus gehen", "Aller à la maison"};

}  // namespace

void BuildRouteSelect(Object& screen) {
  Object& page = kit::TitledPage(screen, kTitle, go::To(screen, "Title"), "backdrop/house");
  BuildResidents(page);
  // Added after the residents, because later children are drawn in front and the words must stay
  // readable over the portraits.
  Object& card = kit::Card(page, "Invitation", at::Bottom(40, 248, kit::kMargin));
  kit::Border(card, kit::kGold, 8, 14);
  kit::Label(card, "Words", kInvitation, at::Top(24, 88, 32), kit::kBody.Centred());
  kit::PrimaryButton(card, "Continue", kEnter, go::To(screen, "DownloadAssets"), at::BottomCentre(32, 400, 88));
}

}  // namespace orchard
