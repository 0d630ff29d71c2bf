/*
 * Builds the name entry screen: the slots of the name, the grid of kana heads, the window of
 * candidates in the grid's place, and the key hints. NameInput is added first, and the helpers
 * then hand it the labels, underbars, cursors and window that it drives. The same position
 * functions serve the text cells and the cursors, so that a cursor meets the character it selects.
 */
#include "features/kana_name/kana_name_layout.h"

#include "common/look/story_look.h"
#include "features/kana_name/kana_table.h"
#include "features/kana_name/name_input.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"名前入力", "Name in kana", "Name in Kana", "Nom en kana"};
constexpr Caption kYourName{"あなたの名前", "Your name", "Dein Name", "Votre nom"};
// At most four characters.
constexpr Caption kDefaultName{"こもれび", "Leaf", "Laub", "Sève"};

struct Hint {
  const char* icon;
  Caption key;
  Caption action;
};

constexpr Hint kHints[] = {
    {"radio_button_unchecked", caption::enterKey, {"選ぶ", "Pick", "Wählen", "Choisir"}},
    {"close", {"Esc", "Esc", "Esc", "Échap"}, {"1文字消す", "Erase", "Löschen", "Effacer"}},
    {"change_history", {"F1", "F1", "F1", "F1"}, {"元に戻す", "Reset", "Zurücksetzen", "Rétablir"}},
    {"play_arrow", {"End", "End", "Ende", "Fin"}, {"決定", "Done", "Fertig", "Terminer"}},
};

constexpr Placement kBoardPlace = at::Top(400, 464, 24);
constexpr int kRowPitch = 80;
constexpr int kHeadPitch = 54;
constexpr int kBlockGap = 16;
constexpr int kCandidatePitch = 48;

// Row 2 is the middle and y grows upwards: rows 0 to 4 lie at 160, 80, 0, -80 and -160.
constexpr int RowY(int row) { return (2 - row) * kRowPitch; }
// Column 5 is the centre, and a gap of 16 parts the blocks of five: column 4 lies at -54 - 16 =
// -70, column 10 at 270 + 16 = 286.
constexpr int HeadX(int column) {
  return (column - 5) * kHeadPitch + (column / NameInput::kBlockWidth - 1) * kBlockGap;
}
constexpr int CandidateX(int column) { return (column - 6) * kCandidatePitch; }

// Centres every character of a label in a cell of its own, whatever its width, so that the cursor always meets it.
class CellSpacing : public Component, public MeshModifier {
 public:
  CellSpacing(float firstX, float pitch) : firstX_(firstX), pitch_(pitch) {}

  // Each character is six vertices, the first and third on opposite sides. With firstX -286 and
  // pitch 54, column 2 is centred on -178, so a quad from 10 to 40, whose middle is 25, moves by
  // -203.
  void ModifyMesh(Mesh& mesh) override {
    constexpr size_t kCorners = 6;
    for (size_t first = 0; first + kCorners <= mesh.size(); first += kCorners) {
      // A full line's break takes a quad too.
      const auto column = static_cast<float>(first / kCorners % (kCandidatesPerLine + 1));
      const float shift = firstX_ + column * pitch_ - (mesh[first].position.x + mesh[first + 2].position.x) / 2;
      for (size_t i = first; i < first + kCorners; ++i) mesh[i].position.x += shift;
    }
  }

 private:
  float firstX_;
  float pitch_;
};

Text& AddCells(Object& parent, std::string name, const Placement& place, float fontSize, int firstX, int pitch) {
  Text& label = kit::Label(parent, std::move(name), "", place, kit::kBody.Sized(fontSize));
  label.markup = true;
  // CellSpacing finds the column by counting quads, so a line may end only at a break in the text
  // itself.
  label.wrap = false;
  label.minFontSize = 0;
  label.Owner().Add<CellSpacing>(firstX, pitch);
  return label;
}

// CellCursor looks its place up by column and row, so both lists need an entry for each cell it
// can reach.
template <typename Cursor>
Cursor& AddCursor(Object& board, int columns, int (*columnX)(int), float width, Color color) {
  auto& cursor = kit::Shape(board, "Cursor", at::Size(width, 64), color, {.radius = 14}).Owner().template Add<Cursor>();
  for (int x = 0; x < columns; ++x) cursor.moveposx.push_back(columnX(x));
  for (int y = 0; y < kKanaRows; ++y) cursor.moveposy.push_back(RowY(y));
  return cursor;
}

// NameUpDate writes character i into text[i] and picks the underbar by the name's length, so both
// lists must keep the order of the slots.
void AddSlots(Object& page, NameInput& entry) {
  Object& card = LetterCard(page, "Name", at::TopCentre(128, 592, 216));
  Ribbon(card, kYourName, kit::kBlossom);
  Object& slots = kit::Row(card, "Slots", at::Bottom(40, 120));
  for (int i = 0; i < NameInput::kLongestName; ++i) {
    Object& slot = kit::Shape(slots, "Slot" + std::to_string(i), at::Size(112, 120), kit::kPetal).Owner();
    entry.text.emplace_back(kit::Label(slot, "Character", "", at::Fill(), kit::kDisplay.Sized(68)));
    entry.underbar.emplace_back(
        kit::Shape(slot, "Underbar", at::Bottom(14, 6, 20), kit::kBlossom, {.radius = 3}).Owner());
  }
}

void AddGrid(Object& page, NameInput& entry) {
  Object& board = LetterCard(page, "Heads", kBoardPlace).AddChild("Board");
  for (int y = 0; y < kKanaRows; ++y) {
    for (int x = 0; x < kKanaColumns; ++x) {
      if (KanaHeadAt(x, y) == kKanaBlank) continue;
      kit::Shape(board, "Key", at::Centre(HeadX(x), RowY(y), 50, 64),
                 x + 1 < kKanaColumns ? kit::kMist.WithAlpha(0.6f) : kit::kPetal, {.radius = 14});
    }
  }
  entry.nameinputcursor = AddCursor<NameInputCursor>(board, kKanaColumns, HeadX, 54, Lerp(kit::kGold, kWhite, 0.25f));
  // Label 7 starts at column 7 / 5 * 5 = 5 in row 7 % 5 = 2, which is や. Labels 10 and 11 would
  // start on a gap, so their handles stay empty and ShowGrid passes over them.
  for (int label = 0; label < std::ssize(entry.hiragana); ++label) {
    const int x = label / kKanaRows * NameInput::kBlockWidth;
    const int y = label % kKanaRows;
    if (KanaHeadAt(x, y) == kKanaBlank) continue;
    entry.hiragana[label] =
        AddCells(board, "Row" + std::to_string(label), at::Centre(0, RowY(y), 640, 64), 34, HeadX(x), kHeadPitch);
  }
}

void AddWindow(Object& page, NameInput& entry) {
  constexpr float kFontSize = 34;
  Object& window = LetterCard(page, "Candidates", kBoardPlace);
  window.Get<Image>()->color = Lerp(kit::kPaper, kit::kPetal, 0.6f);
  window.SetActive(false);
  Object& board = window.AddChild("Board");
  entry.selectname = window;
  entry.nameinputcursor2 =
      AddCursor<NameInputCursor2>(board, kCandidatesPerLine, CandidateX, kCandidatePitch, kit::kBlossom);
  // Its text ends in a line break, so it has room for one line more than it shows.
  Text& lines = AddCells(board, "Lines", at::TopCentre(32, 640, (kKanaRows + 1) * kRowPitch), kFontSize, CandidateX(0),
                         kCandidatePitch);
  lines.verticalAlign = Align::kStart;
  // Makes a line of text as tall as a cursor row, whatever the font's own line height: a height of
  // 40, say, gives a spacing of 2.
  lines.lineSpacing = kRowPitch / lines.LineHeight();
  entry.selectnametext = lines;
}

// The pills only show the keys; NameInput::Main reads them, so a change of key belongs in both
// places.
void AddHints(Object& page) {
  Object& grid = kit::Grid(page, "Hints", at::Top(896, 168, 16), {328, 76});
  for (const Hint& hint : kHints) {
    Object& pill =
        kit::Shape(grid, hint.key.en, at::Size(328, 76), kit::kPaper.WithAlpha(0.92f), {.radius = kit::kRound}).Owner();
    kit::Seal(pill, hint.icon, at::MiddleLeft(10, 56, 56), kit::kInk);
    kit::Label(pill, "Action", hint.action, at::Fill(76, 4, 88, 4), kit::kStrong.Sized(24));
    kit::Label(pill, "Key", hint.key, at::MiddleRight(20, 72, 40), kit::kNote.Right());
  }
}

}  // namespace

void BuildKanaName(Object& screen) {
  // A name that nobody entered yet is the default of the player's language.
  if (NameInput::name == kDefaultName.ja) NameInput::name = kDefaultName.Now();
  // The default must be settled by now: the component copies name into name_BAK when constructed,
  // and a return to the title restores that copy.
  auto& entry = screen.Add<NameInput>();
  entry.initname = kDefaultName.Now();
  Object& page = kit::TitledPage(screen, kTitle, [&entry] { entry.AskToLeave(); }, "backdrop/room_evening");
  // The pad belongs to the grid.
  screen.Find("TitleBar/Back")->Get<Button>()->navigation = Control::Navigation::kNone;
  AddSlots(page, entry);
  AddGrid(page, entry);
  AddWindow(page, entry);
  AddHints(page);

  // Starts invisible for the motion below to show. NameInputHide later turns the same motion to
  // kHide.
  screen.Add<GroupAlpha>().alpha = 0;
  auto& fade = screen.Add<AlphaMotion>();
  fade._canvasgroup = true;
  fade.motiontype = AlphaMotion::kShow;
  fade.addalpha = 0.08f;
  entry.nameinputalphamotion = fade;
}

}  // namespace orchard
