/*
 * Builds the three screens of the stress check: choosing a category, answering, and reading the
 * result. Each builder adds the screen's component before the widgets that act on it, and stores
 * handles to those widgets in it. Many handles go into parallel lists, so the order in which the
 * helpers are called decides which number a button, mark or text has. The history and the result
 * share AddReport, which needs only the MemoWriter that both components are.
 */
#include "features/stress_check/stress_check_layout.h"

#include "common/look/residents.h"
#include "common/look/story_look.h"
#include "engine/toolkit/focus.h"
#include "features/stress_check/stress_check_main.h"
#include "features/stress_check/stress_check_manager.h"
#include "features/stress_check/stress_check_result.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kWelcome{"ひと息ついて、最近の気分を\n振り返ってみましょう。",
                           "Take a breath. How have you been lately?", "Atme durch. Wie ging es dir in letzter Zeit?",
                           "Respirez. Comment allez-vous ces temps-ci ?"};
constexpr Caption kNoAdvice{"医学的な助言や診断ではありません。", "This is not medical advice or a diagnosis.",
                            "Kein ärztlicher Rat, keine Diagnose.", "Ni avis médical, ni diagnostic."};
constexpr Caption kUntaken{"未実施のみ表示", "Only those not yet taken", "Nur noch nicht gemachte",
                           "Seulement ceux à faire"};
constexpr Caption kStart{"はじめる", "Start", "Starten", "Commencer"};
constexpr Caption kHistory{"これまでの結果", "History", "Verlauf", "Historique"};
constexpr Caption kLetter{"あなたへの手紙", "A letter for you", "Ein Brief für dich", "Une lettre pour vous"};
constexpr Caption kMemoHint{"メモを残す", "Leave yourself a note", "Schreib dir eine Notiz", "Laissez-vous une note"};
constexpr Caption kAgain{"チェック一覧", "All checks", "Alle Checks", "Tous les tests"};

constexpr int kHistoryLength = 3;
// The most selections a question can show, since ShowQuestion fills only the buttons that exist
// and hides those beyond the question's selections.
constexpr int kAnswerButtons = 4;
constexpr int kLongestMemo = 2000;

struct Category {
  kit::Emblem emblem;
  Caption name;
  Caption detail;
};

// Indexed by the same number as StressCheckManager::kCategories, from which AddCategory names the
// card, so both must keep one order. A row added here adds a card, and kCategories then needs an
// entry too.
constexpr Category kCategoryLooks[] = {
    {{"cloud", kit::Accent(2)},
     {"ストレス要因", "Causes of stress", "Ursachen von Stress", "Causes du stress"},
     {"毎日の負担になっていること", "What weighs on your days", "Was deine Tage belastet",
      "Ce qui pèse sur vos journées"}},
    {{"monitor_heart", kit::kBlossom},
     {"ストレス反応", "Stress reactions", "Stressreaktionen", "Réactions au stress"},
     {"心とからだのサイン", "What body and mind are saying", "Was Körper und Seele sagen",
      "Ce que disent corps et esprit"}},
    {{"groups", kit::Accent(1)},
     {"周囲のサポート状況", "Support around you", "Rückhalt im Umfeld", "Soutien de l’entourage"},
     {"頼れる人たちのこと", "The people you can lean on", "Auf wen du dich stützen kannst", "Ceux sur qui compter"}},
    {{"spa", kit::kLeaf},
     {"全てチェック", "The whole check", "Der ganze Check", "Le test complet"},
     {"全部の質問にじっくり答える", "Every question, at your own pace", "Alle Fragen, in deinem Tempo",
      "Toutes les questions, à votre rythme"}},
};

// The owner of the house, who gives the check.
void AddHostess(Object& parent, const Placement& place) {
  Object& ring = kit::Shape(parent, "Hostess", place, kit::kGold, {.radius = kit::kRound, .shadow = true}).Owner();
  // The face lies 4 inside the ring on each side, so its radius is 4 less than half the width: a
  // ring of 128 holds a picture of 120 with a radius of 60. The place should be square, as the
  // width alone sets the radius.
  kit::Picture(ring, "Face", "portrait/" + ResidentOf(0).prefix + "_icon", at::Fill(4)).cornerRadius =
      place.size.x / 2 - 4;
}

// Must be called with rising numbers from 0, because the button and its mark are appended and
// their position in the manager's lists has to equal `no`. The action captures `no` by value, as
// the parameter is gone when the button is pressed.
void AddCategory(Object& list, StressCheckManager& manager, int no) {
  const Category& look = kCategoryLooks[no];
  Button& button = kit::CardButton(
      list, StressCheckManager::kCategories[no], [&manager, no] { manager.SetCategory(no); }, at::Top(0, 116));
  Object& card = button.Owner();
  // Tint, border and tick hang from one object, so a choice is shown or hidden in a single step;
  // it starts hidden.
  Object& chosen = kit::Shape(card, "Chosen", at::Fill(), look.emblem.color.WithAlpha(0.14f)).Owner();
  kit::Border(chosen, look.emblem.color, 0, kit::kRadius, 4);
  kit::Icon(chosen, "Tick", "check_circle", at::MiddleRight(24, 44, 44), look.emblem.color);
  chosen.SetActive(false);
  kit::Seal(card, look.emblem.icon, at::MiddleLeft(20, 76, 76), look.emblem.color);
  kit::Label(card, "Name", look.name, at::Top(14, 48, 116, 80), kit::kHeading);
  kit::Label(card, "Detail", look.detail, at::Top(62, 38, 116, 80), kit::kNote);
  manager.categoryButtons.emplace_back(button);
  manager.buttonImages.emplace_back(chosen);
}

struct Report {
  Text& comments;
  ScrollView& view;
  InputField& field;
};

// The comments with the memo under them, and below both the field in which it is written.
Report AddReport(Object& parent, MemoWriter& writer, const Placement& place) {
  Object& report = parent.AddChild("Report", place);
  // The lowest 104 stay free for the icon and the field, which therefore do not scroll away; the
  // icon reaches up to 12 + 64 = 76.
  Text& comments = kit::ScrollText(report, "Comments", "", at::Fill(0, 0, 0, 104));
  comments.lineSpacing = 1.15f;
  // ScrollText returns only the text, so its scroll view is looked up from there. The ornament and
  // the memo go into that view's content and scroll along with the comments.
  ScrollView& view = *comments.Owner().GetAbove<ScrollView>();
  kit::Ornament(*view.content, at::Top(0, 16));
  writer.memoText = kit::Paragraph(*view.content, "MemoText", "", kit::kHeading.Sized(26).In(kit::kLeaf));

  kit::Seal(report, "edit", at::BottomLeft(kit::kMargin, 12, 64, 64), kit::kLeaf);
  InputField& field = kit::Field(report, "Memo", kMemoHint, at::Bottom(0, kit::kTouch, 112, kit::kMargin));
  field.characterLimit = kLongestMemo;
  // Typing only mirrors the text into the memo above; the request goes out when editing ends, so
  // not every key costs a post. memoText has to be set before this, as both actions write to it.
  field.onChanged.Connect(writer, [&writer, &field](const std::string&) { writer.SetMemoText(field); });
  field.onEndEdit.Connect(writer, [&writer, &field](const std::string&) { writer.SendMemoText(field); });
  return {comments, view, field};
}

void AddHistory(Object& screen, StressCheckManager& manager) {
  const auto close = [&manager] { manager.historyPOP->SetActive(false); };
  const auto popUp = kit::PopUp(screen, "HistoryPopUp", kHistory,
                                {.size = {664, 920}, .hidden = true, .onClose = close, .footer = false});
  popUp.root.Get<FocusTrap>()->onCancel = close;
  manager.historyPOP = popUp.root;

  Object& tabs = kit::Row(popUp, "Tabs", at::Top(8, kit::kTouch, kit::kMargin));
  // The tabs start without words; the handles in historyDateTexts let the manager fill them in.
  // Button, text and border of a tab share one index in the three lists. Three tabs of 188 take
  // 564 of the panel's 664.
  for (int no = 0; no < kHistoryLength; ++no) {
    Button& tab = kit::SecondaryButton(
        tabs, "Tab" + std::to_string(no), "", [&manager, no] { manager.SetHistory(no); }, at::Size(188, kit::kTouch));
    manager.TabBUttons.emplace_back(tab);
    manager.historyDateTexts.emplace_back(kit::LabelOf(tab));
    manager.TabOnImages.emplace_back(kit::Border(tab.Owner(), kit::kLeaf, 0, kit::kRound, 6).Owner());
  }
  const Report report = AddReport(popUp, manager, at::Fill(8, 108, 8, 16));
  manager.historyText = report.comments;
  manager.scrollRect = report.view;
  manager.inputField = report.field;
}

void AddAnswer(Object& list, StressCheckMain& check, int no) {
  Button& button = kit::CardButton(
      list, "Answer" + std::to_string(no + 1), [&check, no] { check.Answer(no); }, at::Top(0, kit::kTouch),
      kit::Sound::kSelect);
  // Both layers use these two places, so mark and words stay put when the chosen layer covers the
  // plain one. The mark ends at 24 + 40 = 64, which leaves 24 before the words at 88.
  constexpr Placement kMark = at::MiddleLeft(24, 40, 40);
  constexpr Placement kWords = at::Fill(88, 4, 24, 4);
  kit::Icon(button.Owner(), "Mark", "radio_button_unchecked", kMark, kit::kFadedInk);
  check.answerTexts.emplace_back(kit::Label(button.Owner(), "Words", "", kWords));
  Object& chosen = kit::Shape(button.Owner(), "Chosen", at::Fill(), kit::kLeaf).Owner();
  kit::Icon(chosen, "Mark", "check_circle", kMark, kWhite);
  check.answerTexts_Select.emplace_back(kit::Label(chosen, "Words", "", kWords, kit::kStrong.In(kWhite)));
  // ShowQuestion runs over answerButtons and uses the same index in both text lists, and OnUpdate
  // picks the mark by it, so each call has to append to all four.
  check.selectImageObjects.emplace_back(chosen);
  check.answerButtons.emplace_back(button);
}

// A bar, and over it a trail of arrows that grows with it.
void AddGauges(Object& card, StressCheckMain& check) {
  constexpr Placement kPlace = at::Bottom(32, 24, 48);
  check.gaugeMaskScript = kit::Gauge(card, "Progress", kPlace, kit::kLeaf);
  Object& mask = card.AddChild("Arrows", kPlace).AddChild("Mask");
  mask.Add<Mask>();
  Object& trail = mask.AddChild("Trail");
  constexpr int kArrows = 14;  // 40 apart across the gauge
  for (int i = 0; i < kArrows; ++i)
    kit::Icon(trail, "Arrow", "chevron_right", at::MiddleLeft(static_cast<float>(16 + 40 * i), 24, 24), kWhite);
  check.gaugeMaskScript_arrow = mask.Add<GaugeMaskScript>();
  check.gaugeMaskScript_arrow->targets = {trail};
}

// The pair at the lower edge of all three screens. It takes 2 * (24 + 328) = 704 across; on a
// narrower page the two would overlap.
constexpr Placement kLeftButton = at::BottomLeft(24, 32, 328, kit::kTouch);
constexpr Placement kRightButton = at::BottomRight(24, 32, 328, kit::kTouch);

}  // namespace

void BuildStressCheckTop(Object& screen) {
  Object& page = kit::Page(screen, "backdrop/lake", 0.15f);
  auto& manager = screen.Add<StressCheckManager>();
  manager.changeSceneAsync = SwitcherOf(screen);

  Object& card = LetterCard(page, "Welcome", at::Top(24, 184, 24));
  AddHostess(card, at::MiddleLeft(28, 128, 128));
  kit::Label(card, "Words", kWelcome, at::Top(24, 92, 180, 24), kit::kHeading.Sized(28));
  kit::Label(card, "Note", kNoAdvice, at::Bottom(24, 36, 180, 24), kit::kNote);

  // Four cards of 116 take 464 of the 512, leaving 48 for the three gaps.
  Object& list = kit::Column(page, "Categories", at::Top(228, 512, 24));
  for (int no = 0; no < std::ssize(kCategoryLooks); ++no) AddCategory(list, manager, no);
  Object& filter =
      kit::Shape(page, "Filter", at::BottomCentre(136, 456, 80), kit::kPaper.WithAlpha(0.9f), {.radius = kit::kRound})
          .Owner();
  kit::CheckBox(filter, "Untaken", kUntaken, at::Fill(28, -4, 16, -4)).onChanged.Connect(manager, [&manager](bool) {
    manager.NoImplement();
  });

  kit::SecondaryButton(page, "History", kHistory, [&manager] { manager.CheckHistory(); }, kLeftButton,
                       {.icon = "history"});
  manager.startButton = kit::PrimaryButton(page, "Start", kStart, [&manager] { manager.CheckStart(); }, kRightButton);
  AddHistory(screen, manager);
}

void BuildStressCheckMain(Object& screen) {
  Object& page = kit::Page(screen, "backdrop/lake", 0.15f);
  auto& check = screen.Add<StressCheckMain>();
  check.changeSceneAsync = SwitcherOf(screen);

  Object& card = LetterCard(page, "Card", at::Top(80, 328, 24));
  // Half of the portrait stands above the card's upper edge. The card begins at 80, so 24 stay
  // free over it, and the question starts at 64, below the 56 that reach inside.
  AddHostess(card, at::TopCentre(-56, 112, 112));
  check.questionText = kit::Label(card, "Question", "", at::Fill(28, 64, 28, 68), kit::kHeading.Sized(26).Centred());
  AddGauges(card, check);
  Object& answers = kit::Column(page, "Answers", at::Top(428, 400, 24));
  for (int no = 0; no < kAnswerButtons; ++no) AddAnswer(answers, check, no);
  kit::SecondaryButton(page, "Previous", caption::back, [&check] { check.Back(); }, kLeftButton,
                       {.sound = kit::Sound::kCancel});
  kit::PrimaryButton(page, "Next", caption::next, [&check] { check.Next(); }, kRightButton);
}

void BuildStressCheckResult(Object& screen) {
  Object& page = kit::Page(screen, "backdrop/lake_evening");
  auto& result = screen.Add<StressCheckResult>();
  Object& letter = LetterCard(page, "Letter", at::Fill(24, 80, 24, 144));
  AddHostess(letter, at::TopCentre(-56, 112, 112));
  kit::Label(letter, "Title", kLetter, at::Top(64, 56, 32), kit::kTitle);
  // A short letter leaves much of the paper free; a faint wreath round a sealed envelope lies there, under the words.
  constexpr Color kWatermark = kWhite.WithAlpha(0.4f);
  kit::Picture(letter, "Wreath", "effects/eye_catch_wreath", at::Centre(0, -60, 300, 300)).color = kWatermark;
  kit::Picture(letter, "Seal", "effects/eye_catch_letter", at::Centre(0, -60, 150, 150)).color = kWatermark;
  // The report starts at 120, where the title ends (64 + 56), and its lower margin of 72 clears
  // the note, which reaches up to 22 + 36 = 58. Only the comments are kept as a handle here.
  result.resultText = AddReport(letter, result, at::Fill(8, 120, 8, 72)).comments;
  kit::Label(letter, "Note", kNoAdvice, at::Bottom(22, 36, 32), kit::kNote.Centred());
  kit::SecondaryButton(page, "Checks", kAgain, go::To(screen, "StressCheckTop"), kLeftButton);
  kit::PrimaryButton(page, "Done", caption::home, go::To(screen, "MyPage"), kRightButton, {.icon = "home"});
}

}  // namespace orchard
