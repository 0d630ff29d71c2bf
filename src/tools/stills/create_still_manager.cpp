#include "tools/stills/create_still_manager.h"

#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/storage/record.h"
#include "tools/authoring/authoring_server.h"
#include "ui/utilities/string_width_converter.h"

namespace orchard::tools {
namespace {

// Null stands for a file that does not exist yet.
std::optional<StillRegistrationData> ReadStills(std::string_view answer) {
  const auto json = Json::Parse(answer);
  if (json && json->IsNull()) return StillRegistrationData{};
  return json && json->Find("data") ? FromJson<StillRegistrationData>(*json) : std::nullopt;
}

}  // namespace

void CreateStillRegistration::DeleteThisObject() {
  CreateStillManager& manager = *stillManager;
  Destroy(Owner());
  manager.UpdateStillRegistration();
}

void CreateStillRegistration::ChangeInsertPos(InputField& inputField) {
  const auto position = ParseInt(inputField.Value());
  if (!position) return;
  stillManager->ChangeInsertStillRegistration(stillRegistrationNo, std::max(*position, 1) - 1);
  inputField.SetValue("");
}

Routine<> CreateStillManager::Load() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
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
}

Routine<> CreateStillManager::Save() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  StillRegistrationData stills;
  for (const auto& row : stillRegistrationList) {
    row->form.Read();
    stills.data.push_back(row->still);
  }
  co_await authoring::Ask(authoring::UploadRequest(kStills, FileNumber(), WriteRecord(stills)));
}

CreateStillRegistration& CreateStillManager::AddStillRegistration(int insertPos) {
  const BuildScope building;
  CreateStillRegistration& row = rowTemplate(*Content);
  row.stillManager = this;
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
    row.stillRegistrationNo = position++;
    row.stillNoText->text = "スチル" + StringWidthConverter::ConvertToFullWidth(std::to_string(position));
    stillRegistrationList.emplace_back(row);
  }
}

void CreateStillManager::InitStillRegistration() {
  Content->DestroyChildren();
  stillRegistrationList.clear();
}

}  // namespace orchard::tools
