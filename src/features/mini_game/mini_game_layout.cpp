/*
 * Builds two screens: the choice of outings, with its status card and the pop-up for playing
 * several at once, and the quiz with its question and three answers. Each adds its component
 * early, because the buttons capture it by reference, and then stores in it the texts and buttons
 * it works with. The texts that change are created empty or as bare counters, and the choice of
 * resident decides the portraits.
 */
#include "features/mini_game/mini_game_layout.h"

#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "core/qarv_main_system.h"
#include "engine/toolkit/focus.h"
#include "features/mini_game/mini_game_main.h"
#include "features/mini_game/mini_game_manager.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

using QARVMainSystem::selectCharaNumber;

constexpr Caption kInvitation{"今日はどこへ出かける？", "Where shall we go today?", "Wohin gehen wir heute?",
                              "Où allons-nous aujourd’hui ?"};
constexpr Caption kPerPlay{"1回あたり", "Per play", "Pro Spiel", "Par partie"};
constexpr Caption kQuiz{"クイズ", "Quiz", "Quiz", "Quiz"};
constexpr Caption kSkip{"まとめて遊ぶ", "Several at once", "Mehrere auf einmal", "Plusieurs d’un coup"};
constexpr Caption kSkipQuestion{"何回分まとめて遊びますか？", "How many outings would you like to take at once?",
                                "Wie viele Ausflüge möchtest du auf einmal machen?",
                                "Combien de sorties voulez-vous faire d’un coup ?"};

// The place also names the backdrop picture on the card.
struct Outing {
  const char* place;
  const char* icon;
  Caption name;
};

// The order gives the place numbers that MiniGameStart receives, from 1 for the orchard to 4 for
// the lake. The array is sized by kPlaces, so a forgotten entry would compile as one with null
// strings.
constexpr Outing kOutings[MiniGameManager::kPlaces] = {
    {"orchard", "park", {"お花見さんぽ", "Blossom walk", "Spaziergang", "Promenade"}},
    {"kitchen", "bakery_dining", {"お菓子作り", "Baking", "Backen", "Pâtisserie"}},
    {"library", "menu_book", {"本さがし", "Book hunt", "Büchersuche", "Chasse aux livres"}},
    {"lake", "sailing", {"湖でボート", "Boating", "Bootsfahrt", "Canotage"}},
};

// Columns start 160 apart, at 176, 336 and 496, and are 152 wide, which leaves 8 between them. The
// name is moved away only in the last call, after the cell has used it.
Text& AddCount(Object& card, std::string name, const Caption& caption, const kit::Emblem& emblem, int column) {
  Object& cell = card.AddChild(name + "Column", at::TopLeft(176 + 160 * column, 84, 152, 88));
  kit::Label(cell, "Caption", caption, at::Top(0, 34), kit::kNote.Centred());
  return kit::Amount(cell, std::move(name), emblem, at::Bottom(0, 48, 4));
}

void AddStatus(Object& page, MiniGameManager& manager) {
  Object& card = LetterCard(page, "Status", at::Top(24, 196, 24));
  Object& ring = kit::Shape(card, "Resident", at::MiddleLeft(28, 128, 128), kit::Accent(selectCharaNumber),
                            {.radius = kit::kRound})
                     .Owner();
  // The picture is inset by 4 in a ring of 128, so it is 120 wide, and a radius of half that makes
  // it a circle.
  kit::Picture(ring, "Face", "portrait/" + ResidentOf(selectCharaNumber).prefix + "_icon", at::Fill(4)).cornerRadius =
      60;
  kit::Label(card, "Invitation", kInvitation, at::Top(24, 52, 176, 24), kit::kHeading.Centred());
  manager.TrustText = AddCount(card, "Trust", kTrustPoints.name, kit::kTrust, 0);
  manager.NowMiniGameGaugeText = AddCount(card, "Stamina", kStaminaCaption, kit::kStamina, 1);
  manager.NeedMiniGameGaugeText = AddCount(card, "Cost", kPerPlay, kit::kStamina, 2);
}

void AddOutings(Object& page, MiniGameManager& manager) {
  Object& grid = kit::Grid(page, "Places", at::Top(240, 592, 16), {328, 288});
  int number = 0;
  for (const Outing& outing : kOutings) {
    // Each button keeps its own copy of the number, raised here before the card's name uses it:
    // the first card is Place1 and starts place 1.
    const auto play = [&manager, place = ++number] { manager.MiniGameStart(place); };
    Object& card = kit::CardButton(grid, "Place" + std::to_string(number), play, at::Size(328, 288)).Owner();
    kit::Picture(card, "Picture", std::string("backdrop/") + outing.place, at::Fill(10, 10, 10, 68), Image::Fit::kCover)
        .cornerRadius = 14;
    kit::Seal(card, outing.icon, at::BottomLeft(18, 28, 68, 68), kit::kLeaf);
    kit::Label(card, "Name", outing.name, at::Bottom(10, 52, 96, 16), kit::kHeading.Sized(28));
  }
}

void AddSkipPopUp(Object& screen, MiniGameManager& manager) {
  // Reads POPUP_Skip when it is called, so it may be made before the handle is set. The pop-up's
  // own close action and the cancel key share it.
  const auto close = [&manager] { manager.POPUP_Skip->SetActive(false); };
  const auto popUp = kit::PopUp(screen, "SkipPopUp", kSkip, {.size = {640, 500}, .hidden = true, .onClose = close});
  popUp.root.Get<FocusTrap>()->onCancel = close;
  manager.POPUP_Skip = popUp.root;
  kit::Label(popUp, "Question", kSkipQuestion, at::Top(8, 92, 48), kit::kBody.Centred());

  std::vector<kit::TabWords> counts;
  // One tab for each number of plays up to the gauge's maximum, from ×1.
  for (int plays = 1; plays <= QARVMainSystem::miniGameGaugeMax; ++plays) {
    counts.push_back({"Times" + std::to_string(plays), "×" + std::to_string(plays)});
  }
  // The callback does nothing, since the manager holds the tabs itself; -1 is the index of none of
  // them.
  manager.tabManager = kit::Tabs(popUp, "Counts", counts, [](int) {}, at::Top(116, kit::kTouch, 40), {.first = -1});
  for (const auto& tab : manager.tabManager->tabList) {
    Button& button = *tab.root->GetBelow<Button>();
    // The tint goes to the label of the unselected state, so a disabled count fades to a quarter
    // of its opacity.
    button.targetGraphic = tab.OFF->GetBelow<Text>();
    button.colors = {.disabled = kWhite.WithAlpha(0.25f)};
    // Entry 0 is the button for one play, entry 1 for two, in the order of the tabs.
    manager.SkipTimesButtons.emplace_back(button);
  }
  manager.decideButton =
      kit::PrimaryButton(popUp.footer, "Decide", caption::confirm, [&manager] { manager.MiniGameSkip(); });
}

// The number on the tag is also the one passed to Answer. The returned label is empty and is the
// quiz's to fill.
Text& AddChoice(Object& choices, MiniGameMain& quiz, int no) {
  Object& card =
      kit::CardButton(choices, "Choice" + std::to_string(no), [&quiz, no] { quiz.Answer(no); }, at::Top(0, 96)).Owner();
  kit::Tag(card, "Number", std::to_string(no), at::MiddleLeft(20, 56, 56), kit::kLeaf);
  return kit::Label(card, "Words", "", at::Fill(96, 6, 24, 6));
}

}  // namespace

void BuildMiniGame(Object& screen) {
  Object& page = kit::Page(screen, "backdrop/house", 0.2f);
  auto& manager = screen.Add<MiniGameManager>();
  manager.changeSceneAsync = SwitcherOf(screen);
  AddStatus(page, manager);
  AddOutings(page, manager);
  kit::SecondaryButton(page, "Skip", kSkip, [&manager] { manager.POPUPShowMiniGameSkip(); },
                       at::BottomLeft(24, 32, 328, kit::kTouch), {.icon = "fast_forward"});
  // Called without a place, unlike the cards of the outings, which pass theirs.
  kit::PrimaryButton(page, "Quiz", kQuiz, [&manager] { manager.MiniGameStart(); },
                     at::BottomRight(24, 32, 328, kit::kTouch), {.icon = "quiz"});
  AddSkipPopUp(screen, manager);
}

void BuildMiniGameMain(Object& screen) {
  kit::Backdrop(screen, PlaceOf(selectCharaNumber));
  kit::Picture(screen, "Figure", "portrait/" + ResidentOf(selectCharaNumber).prefix, FigurePlace());
  auto& quiz = screen.Add<MiniGameMain>();
  quiz.changeSceneAsync = SwitcherOf(screen);

  // The card starts 364 above the footer and the choices end at 28 + 320 = 348, which leaves 16
  // between them.
  Object& card = LetterCard(screen, "Card", at::Bottom(kit::kFooterHeight + 364, 176, 24));
  Ribbon(card, kQuiz, kit::kLeaf, 240);
  // Wide enough a margin that a full stop hanging past the end of a line stays inside the rule.
  quiz.question = kit::Label(card, "Question", "", at::Fill(48, 36, 48, 16), kit::kHeading.Centred());
  // Three choices of 96 take 288 of the 320, which leaves 32 for the two gaps.
  Object& choices = kit::Column(screen, "Choices", at::Bottom(kit::kFooterHeight + 28, 320, 24));
  // The field's number has to match the one given to the button, or a press would answer for
  // another text.
  quiz.selection01 = AddChoice(choices, quiz, 1);
  quiz.selection02 = AddChoice(choices, quiz, 2);
  quiz.selection03 = AddChoice(choices, quiz, 3);
}

}  // namespace orchard
