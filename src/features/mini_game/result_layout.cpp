/*
 * Builds the result screen and the picture screen beneath it. The result screen has a small and a
 * large sheet with three alternative layers between them, hidden at first; MiniGameResult receives
 * their handles and later shows the one that fits the play. The component is added before the
 * sheets, since the builders ask it for the kind of game and store their handles in it.
 */
#include "features/mini_game/result_layout.h"

#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "core/qarv_main_system.h"
#include "engine/graphics/canvas.h"
#include "features/mini_game/mini_game_animation.h"
#include "features/mini_game/mini_game_layout.h"
#include "features/mini_game/mini_game_result.h"
#include "ui/effects/sparkles.h"
#include "ui/hand_over/active_screen.h"
#include "ui/kit/kit.h"
#include "ui/kit/residents.h"

namespace orchard {
namespace {

constexpr Caption kEventTrust{"イベント", "Event", "Event", "Événement"};
constexpr Caption kPlayMore{"もう1問", "One more quiz", "Noch ein Quiz", "Encore un quiz"};
// After a walk the same button opens a quiz, which the walk was not.
constexpr Caption kTakeQuiz{"クイズに挑戦", "Take a quiz", "Zum Quiz", "Faire un quiz"};
constexpr Caption kAdvert{"広告ボーナス", "Advert bonus", "Werbebonus", "Bonus pub"};
constexpr Caption kTip{"ひとこと", "A little tip", "Ein kleiner Tipp", "Un petit conseil"};
constexpr Caption kRefillTimes{"スタミナは5時と17時に回復します", "Stamina returns at 5:00 and 17:00",
                               "Neue Ausdauer um 5 und 17 Uhr", "L’énergie revient à 5 h et à 17 h"};
constexpr Caption kExcellent{"大成功！", "Excellent!", "Großartig!", "Excellent !"};
constexpr Caption kGreat{"成功！", "Great!", "Prima!", "Bravo !"};
constexpr Caption kNice{"まずまず", "Nice try!", "Nicht übel!", "Pas mal !"};

constexpr float kSheetHeight = 520;
// The card's foot, below its message, holds the note on when stamina returns.
constexpr float kFoot = 40;
// From top to top, for the rows of buttons at 128, 228 and 328.
constexpr float kRowPitch = 100;

// The large kind has the event's figure and also a row of its own for the way back.
enum class LayerKind { kMainOnly, kWithEvent, kLarge };

// Refers to parts already placed in the page; BuildMiniGameResult passes them on to the component.
struct Sheet {
  Object& root;
  Text& title;
  Text& message;
  Object& note;
};

Sheet AddSheet(Object& page, std::string name, float height) {
  Object& card = LetterCard(page, std::move(name), at::Bottom(24, height, 24));
  Text& note = kit::Tag(card, "Note", kRefillTimes, at::BottomCentre(22, 480, 36), kit::kFadedInk);
  // The parent of the note's text is handed out, so that hiding it takes the tag along with its
  // words.
  return {card, kit::Label(card, "Title", "", at::Top(20, 64, 32), kit::kTitle.Sized(34).In(kit::kLeaf)),
          kit::Label(card, "Message", "", at::Bottom(22 + kFoot, 36, 32), kit::kNote.Centred()),
          *note.Owner().Parent()};
}

Object& AddEvenRow(Object& layer, std::string name, float top, float height = kit::kTouch) {
  Object& row = kit::Row(layer, std::move(name), at::Top(top, height), 12);
  row.Get<RowLayout>()->shareLength = true;
  return row;
}

// A figure such as "1200 → 1250" has to stay on one line, so it may shrink to size 20 instead of
// wrapping. The caption takes 8 to 42 of the tile's 108, and the figure the 58 below it, down to
// 100.
Text& AddFigure(Object& row, std::string name, const Caption& caption, Color color) {
  Object& tile = kit::Shape(row, name + "Tile", at::Size(0, 108), color.WithAlpha(0.12f)).Owner();
  kit::Label(tile, "Caption", caption, at::Top(8, 34, 8), kit::kStrong.Sized(24).In(color).Centred());
  Text& figure = kit::Label(tile, std::move(name), "", at::Bottom(8, 58, 8), kit::kTitle);
  figure.wrap = false;
  figure.minFontSize = 20;
  return figure;
}

// Starts hidden and without words; InitGoStory or InitGoEvent supplies both when the trust opens a
// scenario.
Button& AddWayOn(Object& row, std::string name, std::string scene) {
  Button& button = kit::PrimaryButton(row, std::move(name), "", go::To(row, std::move(scene)));
  button.Owner().SetActive(false);
  return button;
}

// Leaves eventPointText and goEventButton empty for kMainOnly, so code that uses a layer must test
// for them or know that an event is joined.
MiniGameResult::Layer AddLayer(Object& sheet, MiniGameResult& result, LayerKind kind) {
  const bool large = kind == LayerKind::kLarge;
  // A small layer spans 108 to 428 above the sheet's foot, with its centre at 268. Of the sheet's
  // 520 that leaves 92 at the top, where the title ends at 84. The large layer grows by 100
  // together with its sheet.
  const float height = 320 + (large ? kRowPitch : 0);
  Object& root =
      sheet.AddChild("Layer", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 68 + kFoot + height / 2}, {616, height}});
  root.SetActive(false);
  MiniGameResult::Layer layer{.root = root};

  Object& figures = AddEvenRow(root, "Figures", 0, 108);
  layer.pointText = AddFigure(figures, "Trust", kTrustPoints.name, kit::kLeaf);
  if (kind != LayerKind::kMainOnly) layer.eventPointText = AddFigure(figures, "EventTrust", kEventTrust, kit::kBlossom);
  layer.staminaText = AddFigure(figures, "Stamina", kStaminaCaption, kit::kTickets.color);

  Object& again = AddEvenRow(root, "Again", 128);
  layer.adRewardButton = kit::SecondaryButton(again, "Advert", kAdvert, [&result] { result.ShowAds(); },
                                              kit::kButtonSize, {.icon = "smart_display"});
  // The caption is settled during building, from the type that the component took from playedType
  // when it was made.
  layer.playMoreButton =
      kit::PrimaryButton(again, "PlayMore", result.IsQuiz() ? kPlayMore : kTakeQuiz, [&result] { result.PlayMore(); },
                         kit::kButtonSize, {.icon = "quiz", .color = kit::kLeaf});

  Object& onward = AddEvenRow(root, "Onward", 128 + kRowPitch);
  // In a small layer the way back shares the row at 228 with the ways on. In the large one it
  // moves down to 328 and leaves them the row above.
  kit::SecondaryButton(large ? AddEvenRow(root, "Leave", 128 + 2 * kRowPitch) : onward, "Back", caption::back,
                       go::To(root, "MiniGame"), kit::kButtonSize, {.sound = kit::Sound::kCancel});
  layer.goStoryButton = AddWayOn(onward, "GoStory", "Story");
  if (kind != LayerKind::kMainOnly) layer.goEventButton = AddWayOn(onward, "GoEvent", "EventMain");
  return layer;
}

void AddBonus(Object& sheet, MiniGameResult& result) {
  // AnnounceBonus hides the chosen layer before it shows this panel, as both take up the same part
  // of the sheet.
  Object& bonus = sheet.AddChild("Bonus");
  bonus.SetActive(false);
  // The sparkles keep to the band between the title and the words, so that none crosses either.
  Object& glow = bonus.AddChild("Glow", at::Top(88, 144));
  // The title ends at 84 and the words begin at 232, so the band runs from 88 to 232; the mask
  // cuts off what flies beyond it.
  glow.Add<Mask>();
  BuildSparkleBurst(kit::Seal(glow, kit::kTrust.icon, at::TopCentre(12, 120, 120), kit::kLeaf)).scale = {0.6f, 0.6f};
  result.adRewardText = kit::Label(bonus, "Words", "", at::Top(232, 96, 64), kit::kBody.Centred());
  // Clear of the note at the card's foot.
  kit::PrimaryButton(bonus, "OK", caption::ok, go::To(sheet, "MiniGame"),
                     at::BottomCentre(22 + kFoot + 24, 320, kit::kTouch));
  result.adRewardImageObj = bonus;
}

void AddTip(Object& page, MiniGameResult& result) {
  Object& card = LetterCard(page, "Tip", at::TopRight(24, 52, 360, 288));
  Ribbon(card, kTip, kit::kGold, 280);
  result.tipsText = kit::ScrollText(card, "Words", "", at::Fill(0, 28, 0, 12), kit::kHeading.Sized(26));
  result.textSpaceObject = card;
}

// Stands in for the picture screen, which is empty after a quiz and gone after an advert.
void AddScenery(Object& screen) {
  const int character = QARVMainSystem::selectCharaNumber;
  // The same condition under which MiniGameResult::OnStart shows the tip after a quiz; without
  // that card the figure needs no shift.
  const bool besideTip = !MiniGameManager::isAdReward && !MiniGameManager::isSkip;
  kit::Backdrop(screen, PlaceOf(character, "_evening"));
  kit::Picture(screen, "Figure", "portrait/" + ResidentOf(character).prefix, FigurePlace(besideTip ? -190 : 0));
}

Object& AddVerdict(Object& screen, std::string name, const Caption& words, Color color) {
  Object& verdict = screen.AddChild(std::move(name), at::TopRight(16, kit::kHeaderHeight + 88, 260, 56));
  verdict.SetActive(false);
  verdict.rotation.z = -8;
  Ribbon(verdict, words, color, 240);
  BuildSparkleBurst(verdict, {-120, 24});
  return verdict;
}

}  // namespace

void BuildMiniGameResult(Object& screen) {
  // It is loaded on top of the screen that started the play, whose switcher stays busy until that screen goes.
  auto& handOver = screen.Add<ChangeActiveSceneStart>();
  handOver.sceneName = screen.name;
  // If the active screen already bears this name, there is no other one to unload.
  if (screens::ActiveName() != screen.name) handOver.unloadSceneName = screens::ActiveName();

  auto& result = screen.Add<MiniGameResult>();
  result.changeSceneAsync = SwitcherOf(screen);
  if (result.type == MiniGameManager::Type::Type_A || MiniGameManager::isAdReward) AddScenery(screen);
  Object& page = screen.AddChild("Page", at::Fill(0, kit::kHeaderHeight, 0, kit::kFooterHeight));
  AddTip(page, result);

  const Sheet small = AddSheet(page, "Result", kSheetHeight);
  result.POPUP_S = small.root;
  result.titleText_S = small.title;
  result.mainText_S = small.message;
  result.NoteObj_S = small.note;
  result.mainOnlyLayer = AddLayer(small.root, result, LayerKind::kMainOnly);
  result.mainAndEventLayer = AddLayer(small.root, result, LayerKind::kWithEvent);
  AddBonus(small.root, result);

  // Taller by one row, for the way back. It gets no bonus panel, because ChooseLayer does not pick
  // this sheet after an advert.
  const Sheet large = AddSheet(page, "LargeResult", kSheetHeight + kRowPitch);
  result.POPUP_LL = large.root;
  result.titleText = large.title;
  result.mainText = large.message;
  result.mainAndEventLayer_L = AddLayer(large.root, result, LayerKind::kLarge);
}

void BuildMiniGameAnimation(Object& screen) {
  auto& picture = screen.Add<MiniGameAnimation>();
  picture.image_bg = kit::Picture(screen, "Place", SpritePtr(), at::Size(0, 0));
  picture.image_chara = kit::Picture(screen, "Figure", SpritePtr(), FigurePlace(-48));
  picture.obj_excellent = AddVerdict(screen, "Excellent", kExcellent, kit::kBlossom);
  picture.obj_great = AddVerdict(screen, "Great", kGreat, kit::kLeaf);
  picture.obj_nice = AddVerdict(screen, "Nice", kNice, kit::kTickets.color);

  // Places count from 1, so the file for place 1 stands at index 0.
  for (int place = 1; place <= MiniGameManager::kPlaces; ++place)
    picture.bgFiles.push_back("minigame_place_" + std::to_string(place));
  for (const kit::Resident& resident : kit::kResidents) {
    // Repeats one picture for the four places, so that a resident's lists have an entry for each
    // place.
    const auto everywhere = [&](const char* result) {
      return std::vector(MiniGameManager::kPlaces, std::string("minigame_") + resident.prefix + result);
    };
    picture.charaData.push_back({everywhere("_win"), everywhere("_draw"), everywhere("_lose")});
  }
}

}  // namespace orchard
