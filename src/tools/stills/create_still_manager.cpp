/*
 * Loads a numbered file of stills from the authoring server into rows, and uploads the rows as a
 * whole. Loading, adding, moving and removing change the children of Content;
 * UpdateStillRegistration then numbers them and rebuilds stillRegistrationList, which Rows reads
 * in page order. The text in kept_ is compared with that of the present rows to decide whether a
 * question comes before they are dropped. Load and Save share isProcessing, so a second request is
 * ignored while one runs.
 */
#include "tools/stills/create_still_manager.h"

#include <fmt/format.h>

#include "core/language.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "ui/utilities/string_width_converter.h"

namespace orchard::tools {
namespace {

// Null stands for a file that does not exist yet.
std::optional<StillRegistrationData> ReadStills(std::string_view answer) {
  // The text null gives an empty list to start a new file with, while unreadable text or an object
  // without "data" gives nothing, which Load treats as a failure.
  const auto json = Json::Parse(answer);
  if (json && json->IsNull()) return StillRegistrationData{};
  return json && json->Find("data") ? FromJson<StillRegistrationData>(*json) : std::nullopt;
}

constexpr Caption kDropRows{
    "表示中の行には未登録の変更があります。ファイル[to]を読み込むと失われます。",
    "The rows shown have changes that are not registered. Loading file [to] drops them.",
    "Die angezeigten Zeilen haben nicht gespeicherte Änderungen. Wenn du Datei [to] lädst, gehen sie verloren.",
    "Les lignes affichées ont des modifications non enregistrées. Charger le fichier [to] les efface."};
constexpr Caption kRemoveTitle{"行の削除", "Remove a row", "Zeile entfernen", "Retirer une ligne"};
constexpr Caption kRemove{"削除する", "Remove", "Entfernen", "Retirer"};
constexpr Caption kRemoveRow{"「{row}」を削除しますか？\n登録すると、ファイル{file}からも消えます。",
                             "Remove “{row}”? Once you register, it is gone from file {file} too.",
                             "„{row}“ entfernen? Sobald du speicherst, fehlt die Zeile auch in Datei {file}.",
                             "Retirer « {row} » ? Une fois enregistré, elle disparaît aussi du fichier {file}."};
constexpr Caption kStill{"スチル{}", "Still {}", "Standbild {}", "Illustration {}"};
constexpr Caption kDropAndLoad{"破棄して読み込む", "Drop and load", "Verwerfen und laden", "Abandonner et charger"};

}  // namespace

// The manager is fetched first because stillManager belongs to the row being destroyed. The file
// itself changes only at the next registration.
void CreateStillRegistration::DeleteThisObject() {
  CreateStillManager& manager = *stillManager;
  Destroy(Owner());
  manager.UpdateStillRegistration();
}

void CreateStillRegistration::AskToDelete() {
  form.Read();
  const bool japanese = Config::languageType == Config::kJapanese;
  const std::string& file = still.stillFileName;
  const std::string row =
      stillNoText->text + (file.empty() ? "" : (japanese ? "（" : " (") + file + (japanese ? "）" : ")"));
  stillManager->dropQuestion->Ask(fmt::format(fmt::runtime(kRemoveRow.Now()), fmt::arg("row", row),
                                              fmt::arg("file", stillManager->dropdown_RegistrationFile->Index() + 1)),
                                  {kRemoveTitle, kRemove, word::keepIt}, [this] { DeleteThisObject(); });
}

// Typing 3 gives index 2, and 0 or less gives the top. Text that is no number moves nothing, which
// also covers the field once it is cleared below.
void CreateStillRegistration::ChangeInsertPos(InputField& inputField) {
  const auto position = ParseInt(inputField.Value());
  if (!position) return;
  stillManager->ChangeInsertStillRegistration(stillRegistrationNo, std::max(*position, 1) - 1);
  inputField.SetValue("");
}

// Records the empty page first, so that a failed first load does not make it look changed.
void CreateStillManager::OnStart() {
  kept_ = WriteRecord(Rows());
  GetStillRegistrationData();
}

void CreateStillManager::ChooseRegistrationFile() {
  // The rows shown are already those of this file.
  if (FileNumber() == loadedNumber_) return;
  if (!HasUnsavedRows()) return GetStillRegistrationData();
  // Keeping them goes back to the file that they belong to.
  dropQuestion->Ask(
      DropRowsQuestion(), DropQuestion::Unsaved(kDropAndLoad), [this] { GetStillRegistrationData(); },
      [this] {
        // With file 3 loaded this selects index 2. If the drop-down reports that as a change, the
        // first check in this method ends it. Before a first load there is no number, and the
        // choice stays.
        if (const auto number = ParseInt(loadedNumber_)) dropdown_RegistrationFile->SetIndex(*number - 1);
      });
}

void CreateStillManager::LoadAgain() {
  if (!HasUnsavedRows()) return GetStillRegistrationData();
  dropQuestion->Ask(DropRowsQuestion(), DropQuestion::Unsaved(kDropAndLoad), [this] { GetStillRegistrationData(); });
}

void CreateStillManager::ReturnIndex() {
  const auto leave = [] { screens::Load(kIndexScreen); };
  if (!HasUnsavedRows()) return leave();
  dropQuestion->AskBeforeLeaving(leave);
}

std::string CreateStillManager::DropRowsQuestion() const { return ReplaceAll(kDropRows.Now(), "[to]", FileNumber()); }

StillRegistrationData CreateStillManager::Rows() const {
  StillRegistrationData stills;
  for (const auto& row : stillRegistrationList) {
    row->form.Read();
    stills.data.push_back(row->still);
  }
  return stills;
}

// Compares contents and not edits: a change typed back counts as none, while a row moved among
// different ones counts.
bool CreateStillManager::HasUnsavedRows() const { return WriteRecord(Rows()) != kept_; }

Routine<> CreateStillManager::Load() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  // Fixed before the wait, as the drop-down may change before the answer comes; loadedNumber_ must
  // name the file that the rows came from.
  const std::string number = FileNumber();
  const std::string file = kStills.FileOf(number);
  const auto answer = co_await authoring::Ask(authoring::ReadRequest(kStills, file));
  const auto stills = ReadStills(answer.value_or(""));
  if (!stills) co_return log::Warning("{} could not be loaded", file);
  loadedNumber_ = number;
  InitStillRegistration();
  for (const StillData& still : stills->data) {
    CreateStillRegistration& row = AddStillRegistration();
    row.still = still;
    row.form.Show();
  }
  // Taken from the rows and not from the answer, whose spacing or field order may differ from what
  // WriteRecord writes.
  kept_ = WriteRecord(Rows());
}

Routine<> CreateStillManager::Save() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  // The text sent is also the text kept, so edits made during the upload still count as unsaved,
  // and a failed upload leaves kept_ alone.
  std::string stills = WriteRecord(Rows());
  if (!co_await authoring::Ask(authoring::UploadRequest(kStills, FileNumber(), stills))) co_return;
  kept_ = std::move(stills);
  // The page stays, and the second click of a double click would register the same rows again.
  Start(LetADoubleClickPass());
}

CreateStillRegistration& CreateStillManager::AddStillRegistration(int insertPos) {
  const BuildScope building;
  CreateStillRegistration& row = rowTemplate(*Content);
  row.stillManager = this;
  // The template puts the row last, and this moves it. With 4 rows present, adding at the end
  // passes 4, the new row's own index.
  row.Owner().SetSiblingIndex(insertPos);
  UpdateStillRegistration();
  return row;
}

void CreateStillManager::ChangeInsertStillRegistration(int BaseNo, int InsertNo) {
  Content->Child(BaseNo).SetSiblingIndex(InsertNo);
  UpdateStillRegistration();
}

void CreateStillManager::UpdateStillRegistration() {
  stillRegistrationList.clear();
  for (int position = 0; Object * child : Content->Children()) {
    CreateStillRegistration& row = *child->Get<CreateStillRegistration>();
    // Stored from 0 and shown from 1: the first row keeps 0, and its label says 1.
    row.stillRegistrationNo = position++;
    // Japanese writes the number in full width.
    const std::string number = std::to_string(position);
    row.stillNoText->text = fmt::format(
        fmt::runtime(kStill.Now()),
        Config::languageType == Config::kJapanese ? StringWidthConverter::ConvertToFullWidth(number) : number);
    stillRegistrationList.emplace_back(row);
  }
}

// The handles go along with the rows they point to, so that Rows meets none that is destroyed.
void CreateStillManager::InitStillRegistration() {
  Content->DestroyChildren();
  stillRegistrationList.clear();
}

}  // namespace orchard::tools
