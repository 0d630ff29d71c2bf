// The editor of the numbered files that list the stills.
#pragma once

#include "tools/authoring/records.h"
#include "tools/forms/drop_question.h"
#include "tools/forms/record_form.h"

namespace orchard::tools {

class CreateStillManager;

// One row.
class CreateStillRegistration : public Component {
 public:
  static constexpr bool kCopyable = false;

  StillData still;
  RecordForm form;
  Handle<Text> stillNoText;
  Handle<CreateStillManager> stillManager;
  // Counted from 0.
  int stillRegistrationNo = 0;

  void DeleteThisObject();
  // The bin: asks first, naming the row.
  void AskToDelete();
  // Moves the row to the position typed there, counted from 1.
  void ChangeInsertPos(InputField& inputField);
};

class CreateStillManager : public Component {
 public:
  // Adds an empty row as the last child of its argument.
  std::function<CreateStillRegistration&(Object& parent)> rowTemplate;
  Handle<Object> Content;
  Handle<DropDown> dropdown_RegistrationFile;
  // Can be pressed only while the rows are those of the chosen file, so that a failed load never leads to its loss.
  Handle<Button> saveButton;
  // Asks before another file replaces rows that were changed since they were loaded or registered.
  Handle<DropQuestion> dropQuestion;
  std::vector<Handle<CreateStillRegistration>> stillRegistrationList;
  bool isProcessing = false;

  // The rows stay as they are when the answer is neither a file of stills nor null.
  void GetStillRegistrationData() { Start(Load()); }
  // The same, once the author has agreed to drop rows that were not registered.
  void LoadAgain();
  void ReturnIndex();
  // A double click registers once.
  void PushStillRegistration() { Start(Save()); }
  // The file's drop-down changed.
  void ChooseRegistrationFile();

  // Positions count from 0; one outside the list means its nearer end.
  CreateStillRegistration& AddStillRegistration() { return AddStillRegistration(Content->ChildCount()); }
  CreateStillRegistration& AddStillRegistration(int insertPos);
  void ChangeInsertStillRegistration(int BaseNo, int InsertNo);
  // Numbers the rows as they stand in `Content`.
  void UpdateStillRegistration();
  void InitStillRegistration();

 private:
  void OnStart() override;
  void OnUpdate() override { saveButton->interactable = loadedNumber_ == FileNumber(); }
  std::string FileNumber() const { return std::to_string(dropdown_RegistrationFile->Index() + 1); }
  Routine<> Load();
  Routine<> Save();
  StillRegistrationData Rows() const;
  std::string DropRowsQuestion() const;
  bool HasUnsavedRows() const;

  std::string loadedNumber_;
  // The rows as they were last loaded or registered.
  std::string kept_;
};

}  // namespace orchard::tools
