/*
 * Lays out the page of controls as a table, with one row per action and a column each for touch,
 * keyboard and pad. Building the guide only creates its object and hands it a template; the page
 * itself is made when that template is called. Heads and rows place their cells by the same column
 * centres, which keeps the device icons above what they describe.
 */
#include "scenario/controls/guide_layout.h"

#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kTitle{"基本操作", "Controls", "Steuerung", "Commandes"};

struct Entry {
  Caption action;
  const char* icon;  // of the control that does it by touch
  Caption key;
  const char* pad;
};

// For keys whose caps read the same in all four languages.
constexpr Caption Key(const char* name) { return {name, name, name, name}; }

// The order here is the order on the page. The table grows by kRowHeight for each entry, while the
// page's size is fixed, so a new entry needs a look at that too.
constexpr Entry kEntries[] = {
    {{"読み進める", "Read on", "Weiterlesen", "Continuer"}, "touch_app", caption::enterKey, "○"},
    {{"長押しで早送り", "Hold to skip", "Halten: spulen", "Maintenir :\navance rapide"},
     "touch_app",
     caption::enterKey,
     "○"},
    {{"早送り", "Skip", "Spulen", "Avance rapide"}, "fast_forward", caption::spaceKey, "Select"},
    {{"オート", "Auto", "Auto", "Auto"}, "play_circle_outline", Key("5"), "Start"},
    {{"文字を隠す", "Hide the text", "Text verbergen", "Masquer le texte"}, "visibility_off", Key("B"), "×"},
    {{"ボタンを選ぶ", "Pick a button", "Schaltfläche wählen", "Choisir un bouton"}, "touch_app", Key("↑ ↓"), "↑ ↓"},
    {{"ログから巻き戻す", "Rewind in the log", "Im Verlauf zurück", "Revenir en arrière\ndans l’historique"},
     "replay",
     Key("F12"),
     "△"},
    {{"クイックセーブ", "Quick save", "Schnell speichern", "Sauvegarde rapide"}, "bookmark_border", Key("R"), "L1"},
    {{"クイックロード", "Quick load", "Schnell laden", "Chargement rapide"}, "bookmarks", Key("T"), "R1"}};

constexpr float kRowHeight = 80;
// The keyboard's caps are wider than the pad's: a key's name is a word in some languages.
constexpr float kCapWidths[] = {0, 116, 96};
// Measured from the middle of the row. The key cap spans 82 to 198 and the pad cap 208 to 304, so
// a wider cap would soon close the gap of 10.
constexpr float kCentres[] = {24, 140, 256};

constexpr Placement Cell(int column, float width, float height) {
  return at::Centre(kCentres[column], 0, width, height);
}

// The column sets both place and width, and must be 1 or 2: column 0 has width 0, as touch shows
// an icon without a cap.
void KeyCap(Object& row, const char* name, const kit::Words& words, int column) {
  Object& cap = kit::Shape(row, name, Cell(column, kCapWidths[column], 48), kWhite, {.radius = 10}).Owner();
  kit::Border(cap, kit::kFadedInk.WithAlpha(0.5f), 0, 10, 1.5f);
  kit::Label(cap, "Label", words, at::Fill(2), kit::kStrong.Sized(24).Centred());
}

Object& BuildPage(Object& parent, OperationGuide& guide) {
  const BuildScope building;
  const kit::PopUpParts page = kit::PopUpFrame(parent, "KihonSousaView", kTitle, {.size = {680, 968}, .footer = false});
  // The handler refers to the guide itself, so the guide has to outlive the page.
  kit::IconButton(page.panel, "Close", "close", [&guide] { guide.Close(); },
                  at::TopRight(12, 12, kit::kTouch, kit::kTouch), {.sound = kit::Sound::kNone});
  Object& heads = page.body.AddChild("Heads", at::Top(8, kRowHeight, kit::kMargin));
  for (int column = 0; const char* device : {"smartphone", "keyboard", "videogame_asset"}) {
    kit::Icon(heads, device, device, Cell(column++, 44, 44), kit::kGold);
  }
  for (int index = 0; const Entry& entry : kEntries) {
    // The index is raised before use because the heads take the first place: the first entry
    // starts at 88, and the ninth ends at 808. The tint below uses the raised index too, so the
    // first row is tinted.
    const Placement place = at::Top(8 + kRowHeight * static_cast<float>(++index), kRowHeight, kit::kMargin);
    Object& row =
        kit::Shape(page.body, "Row", place, index % 2 ? kit::kPetal.WithAlpha(0.6f) : kClear, {.radius = 12}).Owner();
    kit::Label(row, "Action", entry.action, at::MiddleLeft(20, 268, kRowHeight));
    kit::Icon(row, "Touch", entry.icon, Cell(0, 40, 40), kit::kBlossom);
    KeyCap(row, "Key", entry.key, 1);
    KeyCap(row, "Pad", entry.pad, 2);
  }
  return page.root;
}

}  // namespace

OperationGuide& BuildOperationGuide(Object& parent) {
  auto& guide = parent.AddChild("KihonSousa").Add<OperationGuide>();
  // The return type is spelled out because a lambda would otherwise deduce a plain Object and not
  // a reference to the page.
  guide.guideTemplate = [&guide](Object& holder) -> Object& { return BuildPage(holder, guide); };
  return guide;
}

}  // namespace orchard
