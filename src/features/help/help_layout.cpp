/*
 * Builds the help and the questions on one plan: a framed page, a card of tips at the top and the
 * list of topics below. The card holds one tip for each resident, all laid out in the same place
 * and registered in TipsList. A tap on the card or on one of its arrows calls TipsScript to change
 * the tip.
 */
#include "features/help/help_layout.h"

#include "assets/flow/change_scene_async.h"
#include "common/look/framed_page.h"
#include "features/help/faq_script.h"
#include "features/help/help_manager.h"
#include "features/help/tips_script.h"
#include "ui/kit/kit.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

constexpr Caption kHelp{"ヘルプ", "Help", "Hilfe", "Aide"};
constexpr Caption kQuestions{"よくある質問", "Questions", "Häufige Fragen", "Questions"};

// One from each resident.
constexpr Caption kTips[kit::kResidents.size()] = {
    {"ミニゲームで一緒に出かけると、信頼度が上がるよ。", "Come on an outing with me. That’s how trust grows.",
     "Komm mit auf einen Ausflug. So wächst Vertrauen.",
     "Viens te promener avec moi. C’est comme ça que naît la confiance."},
    {"読み終えた物語は、アルバムで何度でも読み返せる。", "A finished chapter can be reread in the album.",
     "Gelesene Kapitel findest du im Album wieder.", "Un chapitre terminé se relit dans l’album."},
    {"ストーリーチケットは毎朝5時に焼きたてが届くよ！", "Story tickets come fresh every morning at five!",
     "Story-Tickets gibt es jeden Morgen um fünf frisch!",
     "Les tickets arrivent tout frais chaque matin à cinq heures !"},
    {"スタミナは夜明けと夕暮れ、5時と17時に戻ってくる。", "Stamina returns at dawn and dusk: 5:00 and 17:00.",
     "Ausdauer kehrt früh und abends zurück: um 5 und 17 Uhr.",
     "L’énergie revient à l’aube et au soir : à 5 h et à 17 h."},
    {"プレゼントボックス、ちゃんと見てる？　届け物があるかも。", "Checked your present box? I may have left something.",
     "Schon in die Geschenkbox geschaut? Vielleicht war ich da.",
     "Un œil à la boîte à cadeaux ? Je suis peut-être passé."},
    {"端末を替える前に、引き継ぎコードを作っておきましょう。", "Make a transfer code before you change devices.",
     "Erstelle einen Code, bevor du das Gerät wechselst.", "Crée un code de transfert avant de changer d’appareil."},
};

// The card of tips starts at 24 and is 180 high, so it ends at 204 and leaves a gap of 12. A
// change to its height must be matched here.
constexpr Placement kTopicsPlace = at::Fill(0, 216, 0, 0);

void AddTips(Object& page) {
  // The callbacks of the card and its arrows hold this by reference, so it is a component of the
  // page that carries them.
  auto& tips = page.Add<TipsScript>();
  Object& card =
      kit::CardButton(page, "Tips", [&tips] { tips.RandomShow(); }, at::Top(24, 180, 48), kit::Sound::kChange).Owner();
  kit::Border(card, kit::kGold.WithAlpha(0.6f), 8, 14, 1.5f);
  for (const kit::Resident& resident : kit::kResidents) {
    Object& tip = card.AddChild(resident.prefix);
    const Color accent = kit::Accent(resident.number);
    Object& ring = kit::Shape(tip, "Ring", at::MiddleLeft(48, 120, 120), accent, {.radius = kit::kRound}).Owner();
    // Inset by 4, the face is 112 wide in a ring of 120, and a radius of 56 makes it a full circle
    // with an even rim in the accent colour.
    kit::Picture(ring, "Face", resident.Portrait("_icon"), at::Fill(4)).cornerRadius = 56;
    // The text starts at 188: the ring's left edge at 48, its width of 120 and a gap of 20. The
    // words below start at 62, where the name ends (18 + 44).
    kit::Label(tip, "Name", resident.name, at::Top(18, 44, 188, 48), kit::kHeading.Sized(28).In(accent));
    // Resident numbers start at 1, and the tips are ordered by number, whatever the order of
    // kResidents. A new resident enlarges the array by itself, but its caption stays empty until
    // one is written.
    kit::Label(tip, "Words", kTips[resident.number - 1], at::Fill(188, 62, 48, 14), kit::kBody.Sized(24).Top());
    // The list follows the order of kResidents.
    tips.TipsList.emplace_back(tip);
  }
  const kit::ButtonOptions turning{.sound = kit::Sound::kChange};
  // The card is inset by 48, so an arrow 44 outside it still keeps 4 from the page's edge.
  kit::IconButton(
      card, "Previous", "chevron_left", [&tips] { tips.ChangeTipsDec(); },
      at::MiddleLeft(-44, kit::kTouch, kit::kTouch), turning);
  kit::IconButton(
      card, "Next", "chevron_right", [&tips] { tips.ChangeTipsAdd(); }, at::MiddleRight(-44, kit::kTouch, kit::kTouch),
      turning);
}

}  // namespace

void BuildHelp(Object& screen) {
  Object& page = FramedPage(screen, kHelp, go::Back(screen), "backdrop/library", 0.25f);
  AddTips(page);
  // The manager is added to the page because one of its topics calls back into it, so it has to
  // live as long as the list does.
  BuildHelpTopics(page, kTopicsPlace, page.Add<HelpManager>().Topics());
}

void BuildFAQ(Object& screen) {
  Object& page = FramedPage(screen, kQuestions, go::Back(screen), "backdrop/room", 0.25f);
  AddTips(page);
  // These topics call nothing back, so no component is needed.
  BuildHelpTopics(page, kTopicsPlace, FAQScript::Topics());
}

}  // namespace orchard
