/*
 * Builds the stills editor: a bar for choosing, loading, adding and saving, and a table whose rows
 * come from BuildRow. BuildStillEditor creates the CreateStillManager, gives it the handles it
 * works with and hands it BuildRow as its row template, which the manager calls for loaded and
 * added rows alike. A row's controls are bound to the fields of its still, so the form carries
 * values both ways between page and record. The manager's OnStart loads at once, so Content, the
 * template and the drop-down have to be set by then.
 */
#include "tools/stills/still_layout.h"

#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/stills/create_still_manager.h"

namespace orchard::tools {
namespace {

constexpr Caption kFile{"ファイル", "File", "Datei", "Fichier"};
constexpr Caption kFileName{"ファイル名", "File name", "Dateiname", "Nom du fichier"};
constexpr Caption kOpenType{"解放条件", "Opened by", "Geöffnet durch", "Ouverte par"};
constexpr Caption kDefault{"標準サムネイル", "Default thumbnail", "Mini: Standard", "Vignette de base"};
constexpr Caption kClosed{"未解放サムネイル", "Closed thumbnail", "Mini: gesperrt", "Vignette fermée"};
constexpr Caption kOpen{"解放サムネイル", "Open thumbnail", "Mini: offen", "Vignette ouverte"};
constexpr Caption kMoveTo{"移動先", "Move to", "Position", "Vers"};
constexpr Caption kByStory{"ストーリー", "Story", "Geschichte", "Histoire"};
constexpr Caption kByEvent{"イベント", "Event", "Event", "Événement"};
constexpr Caption kByPurchase{"購入", "Purchase", "Kauf", "Achat"};
constexpr Caption kLoad{"読み込み", "Load", "Laden", "Charger"};
constexpr Caption kAddFirst{"先頭に追加", "Add first", "Oben anfügen", "Ajouter en tête"};
constexpr Caption kAdd{"末尾に追加", "Add last", "Unten anfügen", "Ajouter en fin"};

// The manager takes the drop-down's index plus 1 as the file number, so the numbers must run from
// 1 without gaps.
constexpr int kFiles = 8;

// Indexes into kColumns, so both must keep the same order; a column moved in only one of them
// would put controls under the wrong heading.
enum Cell { kNumberCell, kFileCell, kOpenTypeCell, kDefaultCell, kClosedCell, kOpenCell, kPositionCell };

const std::vector<Column> kColumns{{"stillNoText", "", 110},         {"stillFileName", kFileName, 190},
                                   {"openType", kOpenType, 170},     {"thumnail_default", kDefault, 180},
                                   {"thumnail_close", kClosed, 180}, {"thumnail_open", kOpen, 180},
                                   {"Position", kMoveTo, 90}};

InputField& AddField(Object& line, Cell cell) {
  return kit::Field(line, kColumns[cell].name, "", CellPlace(kColumns, cell), kText.Sized(18));
}

CreateStillRegistration& BuildRow(Object& content) {
  Object& line = TableRow(content, "stillRegistration");
  auto& row = line.Add<CreateStillRegistration>();
  row.stillNoText = kit::Label(line, kColumns[kNumberCell].name, "", CellPlace(kColumns, kNumberCell), kBold.Sized(19));
  // "Illustration 12" shrinks to its cell rather than take two lines.
  row.stillNoText->wrap = false;
  row.stillNoText->minFontSize = 13;
  // The bindings refer to fields of this very row, and the callbacks below hold references to it,
  // so the component must stay where it is in memory.
  row.form.Bind(AddField(line, kFileCell), row.still.stillFileName);
  row.form.Bind(kit::Choice(line, kColumns[kOpenTypeCell].name, Translated({kByStory, kByEvent, kByPurchase}),
                            CellPlace(kColumns, kOpenTypeCell), kText.Sized(18)),
                row.still.openType);
  row.form.Bind(AddField(line, kDefaultCell), row.still.defaultThumnail);
  row.form.Bind(AddField(line, kClosedCell), row.still.closeThumnail);
  row.form.Bind(AddField(line, kOpenCell), row.still.openThumnail);
  InputField& position = AddField(line, kPositionCell);
  // Waits for the end of the edit, or typing 12 would move the row to position 1 at the first
  // digit.
  position.onEndEdit.Connect([&row, &position](const std::string&) { row.ChangeInsertPos(position); });
  RoundButton(line, "Delete", "delete", [&row] { row.AskToDelete(); }, at::MiddleRight(6, 60, 60), kit::kBlossom);
  return row;
}

// The words are fixed when the list is built: in English it reads File 1 to File 8, and a later
// change of language does not reach it.
std::vector<std::string> FileChoices() {
  std::vector<std::string> files;
  for (int number = 1; number <= kFiles; ++number) files.push_back(kFile.Now() + " " + std::to_string(number));
  return files;
}

}  // namespace

void BuildStillEditor(Object& screen) {
  auto& editor = screen.Add<CreateStillManager>();
  // Leaving goes through ReturnIndex, which asks first when rows are unsaved.
  const ToolPageParts page =
      ToolPage(screen, word::stills, "backdrop/hill_evening", [&editor] { editor.ReturnIndex(); });
  const auto load = [&editor] { editor.LoadAgain(); };
  editor.dropdown_RegistrationFile =
      kit::Choice(page.actions, "dropdown_RegistrationFile", FileChoices(), at::Size(160, kControlHeight), kText);
  editor.dropdown_RegistrationFile->onChanged.Connect([&editor](int) { editor.ChooseRegistrationFile(); });
  // Wider than other pages' rows, for five controls with words.
  page.actions.Place(at::MiddleRight(kPad, 900, 56));
  SideButton(page.actions, "Load", "refresh", kLoad, load, at::Size(150, 52));
  SideButton(
      page.actions, "AddFirst", "vertical_align_top", kAddFirst, [&editor] { editor.AddStillRegistration(0); },
      at::Size(190, 52));
  SideButton(
      page.actions, "Add", "vertical_align_bottom", kAdd, [&editor] { editor.AddStillRegistration(); },
      at::Size(190, 52));
  editor.saveButton =
      MainButton(page.actions, "Save", "cloud_upload", word::save, [&editor] { editor.PushStillRegistration(); });
  editor.Content = Table(page.room, kColumns);
  editor.rowTemplate = BuildRow;
  editor.dropQuestion = BuildDropQuestion(screen);
}

}  // namespace orchard::tools
