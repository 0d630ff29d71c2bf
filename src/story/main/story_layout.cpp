#include "story/main/story_layout.h"

#include "assets/flow/change_scene_async.h"
#include "assets/panels/common_scene_script.h"
#include "common/look/chapters.h"
#include "common/look/framed_page.h"
#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "core/qarv_main_system.h"
#include "engine/toolkit/layout.h"
#include "story/common/home_comment_script.h"
#include "story/main/mission_notice.h"
#include "story/main/story_manager.h"
#include "ui/counters/counter_texts.h"
#include "ui/hand_over/active_screen.h"

namespace orchard {
namespace {

using QARVMainSystem::selectCharaNumber;
using SceneName = StoryManager::SceneName;

// The page as its plate names it, shown where the header is hidden: in the common story, before a route is chosen.
constexpr Caption kStoryPage{"ストーリー", "Story", "Story", "Histoire"};
constexpr Caption kNextStory{"次のストーリー", "Up next", "Als Nächstes", "À lire ensuite"};
constexpr Caption kTickets{"チケット", "Tickets", "Tickets", "Tickets"};
constexpr Caption kStart{"START", "Start", "Start", "Commencer"};
constexpr Caption kSkip{"SKIP", "Read later", "Später lesen", "Lire plus tard"};
constexpr Caption kPeep{"のぞき見", "Preview", "Vorschau", "Aperçu"};
constexpr Caption kPlay{"ミニゲーム", "Mini game", "Minispiele", "Mini-jeu"};

constexpr Caption kHappyRoute{"ハッピー展開", "Happy version", "Glückliche Wendung", "Version heureuse"};
constexpr Caption kHappyRouteDetail{"彼の心に、\nもう一歩近づく", "One step closer to his heart",
                                    "Einen Schritt näher an sein Herz", "Un pas de plus vers son cœur"};
constexpr Caption kNormalRoute{"ノーマル展開", "Normal version", "Normale Wendung", "Version normale"};
constexpr Caption kNormalRouteDetail{"いつもの距離で、\n穏やかに", "Let the day take its course",
                                     "Lass den Dingen ihren Lauf", "Laisser les choses suivre leur cours"};
constexpr Caption kHappyEndDetail{"伝えたかった\n言葉を、今", "Say what you came to say",
                                  "Endlich sagen, was du fühlst", "Dire enfin ce que vous ressentez"};
constexpr Caption kNormalEndDetail{"大切な友人のままで", "Stay the dearest of friends", "Beste Freunde bleiben",
                                   "Rester les meilleurs amis"};

constexpr Caption kMission{"ミッション", "Mission", "Mission", "Mission"};
constexpr Caption kMissionText{"ミニゲームで信頼度を上げると、\n物語の続きが読めます。",
                               "Win his trust in the mini games, and the story will go on.",
                               "Gewinne in den Minispielen sein Vertrauen, dann geht die Geschichte weiter.",
                               "Gagnez sa confiance dans les mini-jeux pour que l’histoire continue."};
constexpr Caption kMissionArose{"ミッション発生！", "A new mission!", "Eine neue Mission!", "Nouvelle mission !"};
constexpr Caption kMissionCleared{"ミッションクリア！", "Mission complete!", "Mission erfüllt!", "Mission accomplie !"};
constexpr Caption kMissionClearedText{"彼の信頼を得ました。\n物語の続きをお楽しみください。",
                                      "You have won his trust.\nThe next part is waiting.",
                                      "Du hast sein Vertrauen gewonnen.\nDer nächste Teil wartet.",
                                      "Vous avez gagné sa confiance.\nLa suite vous attend."};
constexpr Caption kAffectionCheck{"好感度チェック", "Matters of the heart", "Herzenssache", "Affaire de cœur"};
constexpr Caption kAffectionForStory{
    "次のストーリーを読むには、\n好感度が必要です。", "The next part opens once he is fond enough of you.",
    "Der nächste Teil öffnet sich, wenn er dich gern genug hat.", "La suite s’ouvrira quand il tiendra assez à vous."};
constexpr Caption kAffectionForEnding{
    "エンディングを読むには、\n好感度が必要です。", "The ending opens once he is fond enough of you.",
    "Das Ende öffnet sich, wenn er dich gern genug hat.", "La fin s’ouvrira quand il tiendra assez à vous."};

constexpr float kEdge = 24;

void AddShade(Object& page) {
  kit::Scrim(page, "Shade", at::Bottom(-kit::kFooterHeight, 640), kit::kInk.WithAlpha(0.65f));
}

// The selected character, standing in his usual place.
Object& PageWithFigure(Object& screen, std::string_view light) {
  Object& page = kit::Page(screen, PlaceOf(selectCharaNumber, light));
  auto& figure = page.Add<HomeCommentScript>();
  figure.type = HomeCommentScript::Type::Type_B;
  figure.characterImage = kit::Picture(page, "Character", SpritePtr(), FigurePlaceOn(page));
  for (int number = 0; number <= kResidentCount; ++number) {
    figure.charaImageFileNames.push_back("stand_" + ResidentOf(number).prefix);
  }
  AddShade(page);
  return page;
}

void AddPeepButton(Object& page, StoryManager& story, float above) {
  story.peepButton = kit::SecondaryButton(page, "Peep", kPeep, [&story] { story.StartPeepStory(); },
                                          at::BottomRight(kEdge, above, 224, 80), {.icon = "visibility"});
}

void AddNamePlate(Object& page) {
  const Resident& resident = ResidentOf(selectCharaNumber);
  Object& plate = LetterCard(page, "NamePlate", at::TopLeft(-kit::kRadius, kEdge, 244, 108));
  const Color accent = kit::Accent(selectCharaNumber);
  kit::Label(plate, "Name", resident.name, at::Top(14, 48, 36, 16), kit::kTitle.In(accent));
  kit::Label(plate, "Role", resident.role, at::Top(60, 32, 36, 16), kit::kNote.Sized(22).Centred());
}

// Where the card's points and tickets begin, below the chapter and the title of the part.
constexpr float kFactsTop = 186;

Text& AddPoints(Object& card, std::string name, const PointKind& kind, float left) {
  kit::Label(card, name + "Caption", kind.name, at::TopLeft(left + 12, kFactsTop, 144, 32), kit::kNote.Sized(22));
  return kit::Amount(card, std::move(name), kind.emblem, at::TopLeft(left, kFactsTop + 34, 156, 52));
}

void AddTickets(Object& card, StoryManager& story) {
  Object& tickets = card.AddChild("Tickets", at::TopRight(16, kFactsTop, 276, 86));
  kit::Label(tickets, "Caption", kTickets, at::TopLeft(12, 0, 110, 32), kit::kNote.Sized(22));
  kit::Label(tickets, "Count", "", at::TopRight(88, 0, 64, 32), kit::kStrong.Sized(24).Right())
      .Owner()
      .Add<QARVStoryGaugeTextUpdate>();
  kit::Icon(tickets, "Icon", kit::kTickets.icon, at::BottomLeft(8, 10, 32, 32), kit::kTickets.color);
  story.StoryGauge_GaugeMaskScript = kit::Gauge(tickets, "Gauge", at::BottomLeft(48, 17, 140, 18), kit::kTickets.color);
  kit::IconButton(tickets, "RefillTickets", "add", [&story] { story.PurchaseOrReplenishStoryGauge(); },
                  at::BottomRight(0, -18, kit::kTouch, kit::kTouch), {.color = kit::kTickets.color});
}

void AddRouteCards(Object& page, StoryManager& story, const std::array<Caption, 4>& words) {
  const auto add = [&](int route, const Caption& title, const Caption& detail) {
    return BuildRouteCard(page, route == StoryManager::kHappyRoute,
                          {.title = title,
                           .detail = detail,
                           .read = [&story, route] { story.StartNextStorySelectedRoute(route); },
                           .refill = [&story, route] { story.PurchaseOrReplenish(route); }});
  };
  const RouteCard happy = add(StoryManager::kHappyRoute, words[0], words[1]);
  story.requiredValueHappyText = happy.required;
  story.happyRouteButton = happy.read;
  story.replenishWithGemsButton = happy.refill;
  const RouteCard normal = add(StoryManager::kNormalRoute, words[2], words[3]);
  story.requiredValueNormalText = normal.required;
  story.normalRouteButton = normal.read;
  story.replenishWithGemsButton_NORMAL = normal.refill;
  story.currentValueText = BuildHeldPoints(page, kAffectionPoints);
}

GateCard AddGate(Object& page, StoryManager& story, const Caption& title, const Caption& text, const PointKind& kind) {
  const GateCard gate = BuildGateCard(page, title, text, kind);
  story.currentValueText = gate.held;
  story.requiredValueNormalText = gate.required;
  story.replenishWithGemsButton_NORMAL = kit::SecondaryButton(
      gate.buttons, "Refill", kRefillWithGems, [&story] { story.PurchaseOrReplenish(StoryManager::kNormalRoute); },
      kit::kButtonSize, {.icon = kit::kGems.icon});
  AddPeepButton(page, story, kGateCardHeight + kEdge + 44);
  return gate;
}

// It takes the active role from the screen below it, and hands it over to `next` when it is closed.
void BuildOverlay(Object& screen, std::string next, const kit::Emblem& medal, const Caption& title,
                  const Caption& text) {
  screen.Add<AwakeChangeSceneActive>().name = screen.name;
  auto& closer = screen.Add<CommonSceneScript>();
  BuildAnnouncement(screen, medal, title, text, [&closer, next] { closer.ActiveSceneClose(next); });
}

}  // namespace

void BuildStory(Object& screen) {
  Object& page = FramedPage(screen, kStoryPage, nullptr, PlaceOf(selectCharaNumber));
  auto& story = page.Add<StoryManager>(SceneName::Story);
  for (int number = 0; number <= kResidentCount; ++number) {
    const std::string& prefix = ResidentOf(number).prefix;
    story.charaObjects.push_back(LatePicture(page, prefix, "portrait/" + prefix, FigurePlaceOn(page)).Owner());
  }
  AddShade(page);
  AddNamePlate(page);

  constexpr float kCardHeight = 420;
  Object& card = LetterCard(page, "Chapter", at::Bottom(kEdge, kCardHeight, kEdge));
  Ribbon(card, kNextStory, kit::Accent(selectCharaNumber), 320);
  story.chapterText = kit::Label(card, "Of", "", at::Top(40, 32, 40), kit::kNote.Sized(24).Centred());
  story.nextStoryText = kit::Label(card, "Title", "", at::Top(74, 80, 40), kit::kTitle.Sized(40));
  kit::Ornament(card, at::TopCentre(158, 320, 16));
  story.pointText = AddPoints(card, "Affection", kAffectionPoints, 32);
  story.trustText = AddPoints(card, "Trust", kTrustPoints, 204);
  AddTickets(card, story);

  Object& buttons = kit::Row(card, "Buttons", at::Bottom(28, 96, kit::kMargin));
  buttons.Get<RowLayout>()->shareLength = true;
  story.skipButton = kit::SecondaryButton(buttons, "Skip", kSkip, [&story] { story.PrologueSkip(); }, at::Size(0, 96),
                                          {.icon = "skip_next"});
  story.skipButton->Owner().SetActive(false);
  kit::PrimaryButton(buttons, "Start", kStart, [&story] { story.StartNextStory(); }, at::Size(0, 96),
                     {.icon = "auto_stories"});
  AddPeepButton(page, story, kCardHeight + kEdge + 44);
}

void BuildStorySelectRoute(Object& screen) {
  Object& page = PageWithFigure(screen, "_evening");
  AddRouteCards(page, page.Add<StoryManager>(SceneName::StorySelectRoute),
                {kHappyRoute, kHappyRouteDetail, kNormalRoute, kNormalRouteDetail});
}

void BuildStorySelectEnd(Object& screen) {
  Object& page = kit::Page(screen, PlaceOf(selectCharaNumber, "_night"));
  auto& story = page.Add<StoryManager>(SceneName::StorySelectEnd);
  story.endThumnail = Keepsake(page, "Ending", {0, 48}, 0.84f, 2.5f);
  AddRouteCards(page, story, {kHappyEnding, kHappyEndDetail, kNormalEnding, kNormalEndDetail});
}

void BuildStoryMission(Object& screen) {
  Object& page = PageWithFigure(screen, "");
  const GateCard gate =
      AddGate(page, page.Add<StoryManager>(SceneName::StoryMission), kMission, kMissionText, kTrustPoints);
  kit::PrimaryButton(gate.buttons, "MiniGame", kPlay, go::Visit(screen, "MiniGame"), kit::kButtonSize,
                     {.icon = kit::kStamina.icon, .color = kit::kLeaf});
}

void BuildStoryMissionAffection(Object& screen) {
  Object& page = PageWithFigure(screen, "_evening");
  auto& story = page.Add<StoryManager>(SceneName::StoryMissionAffection);
  story.endThumnail = Keepsake(page, "Ending", {0, 44}, 0.78f, -2.5f);
  const GateCard gate = AddGate(page, story, kAffectionCheck, kAffectionForStory, kAffectionPoints);
  story.text_Story = gate.message.Owner();
  story.text_Ending =
      kit::Label(gate.root, "EndingMessage", kAffectionForEnding, gate.message.Owner(), kit::kBody.Centred()).Owner();
  story.text_Met =
      kit::Label(gate.root, "MetMessage", kAffectionMet, gate.message.Owner(), kit::kBody.Centred()).Owner();
  story.normalRouteButton = kit::PrimaryButton(gate.buttons, "Read", kReadOn, [&story] { story.StartNextStory(); },
                                               kit::kButtonSize, {.icon = "auto_stories"});
}

void BuildMissionOccurrence(Object& screen) {
  BuildOverlay(screen, "StoryMission", {"flag", kit::kLeaf}, kMissionArose, kMissionText);
  screen.Add<MissionNotice>().announcement = *screen.Find("Announcement");
}

void BuildMissionClear(Object& screen) {
  BuildOverlay(screen, "Story", {"workspace_premium", kit::kBlossom}, kMissionCleared, kMissionClearedText);
}

}  // namespace orchard
