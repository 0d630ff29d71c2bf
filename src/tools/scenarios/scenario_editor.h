// What the story editor and the route-scenario editor share: the selector, the choices and the preview.
#pragma once

#include "tools/authoring/scenario_records.h"
#include "tools/editors/record_editor.h"
#include "ui/fields/input_field_custom.h"

namespace orchard::tools {

class ScenarioEditor : public RecordEditor {
 public:
  // What outlives the screen while a preview plays.
  struct SavedForm {
    std::string id;
    int dropdownValue = 0;
    RecordForm::Contents contents;
    // What the form held when it was opened.
    RecordForm::Contents kept;
  };
  struct ChoiceControls {
    Handle<DropDown> selector;
    // Holds the block's three options.
    Handle<Object> options;
    Handle<Object> noChoiceMark;
  };

  using RecordEditor::RecordEditor;

  Handle<Text> text_Managementid;
  // The scenario selector. It copies a stored record into the form, under the present id. It shows the records' titles.
  Handle<DropDown> dropdown;
  Handle<InputField> inputfield_stage;
  Handle<InputField> inputfield_storyNo;
  Handle<InputFieldCustom> inputfield_honbun01;
  std::array<ChoiceControls, ScenarioFields::kBlocks> choices;

  virtual ScenarioFields& Fields() = 0;

  // Fills the selector; on the way back from a preview it then shows the record that was chosen, as it was.
  void GetScenarioList() { Start(FetchScenarioList()); }
  // Copies the chosen record into the form.
  void GetScenarioData();
  void HonbunSelectCheck();
  void PreView();
  // Plays that field's text alone.
  void PreView(const InputFieldCustom& field);

 protected:
  // The engine's flag that is set from the start of a preview until the form is restored.
  virtual const char* PreviewFlag() const = 0;
  virtual SavedForm& Saved() const = 0;
  // Makes `json` the record, unless it is none.
  virtual bool TakeRecord(std::string_view json) = 0;
  // The title of the record that `json` holds, if any.
  virtual std::string TitleOf(std::string_view json) const = 0;

  void OnStart() override;
  void OnUpdate() override;
  // Reads the form and settles the fields that have no control.
  void CompleteRecord();

 private:
  bool IsBackFromPreview() const;
  // The form as it was when the preview started.
  void RestoreForm();
  void RebuildFirstText() const;
  Routine<> FetchScenarioList();
  Routine<> LoadChosen(std::string chosen);
  void Play(std::string script);
  // The file of the record that the selector shows; empty for none.
  std::string ChosenFile() const;

  // The file of each of the selector's entries, the first of which names none.
  std::vector<std::string> files_;

  // The selector's entry that a preview came back with; 0 for none.
  int restoredIndex_ = 0;
  // The selector is set to show what the form holds, which it must not load again.
  bool selectingQuietly_ = false;
  // Back from a preview, whose troubles are told once the selector is filled.
  bool tellWhatThePlayMet_ = false;
};

template <typename Record, const RecordKind& kRecordKind, const char* const& kFlag>
class ScenarioEditorOf : public EditorOf<Record, kRecordKind, ScenarioEditor> {
 public:
  ScenarioFields& Fields() override { return this->record; }

 private:
  static inline ScenarioEditor::SavedForm saved;

  const char* PreviewFlag() const override { return kFlag; }
  ScenarioEditor::SavedForm& Saved() const override { return saved; }

  std::string TitleOf(std::string_view json) const override {
    const auto stored = ReadRecord<Record>(json);
    return stored ? std::string(stored->title) : "";
  }

  bool TakeRecord(std::string_view json) override {
    const auto stored = ReadRecord<Record>(json);
    if (stored) this->record = *stored;
    return stored.has_value();
  }

  std::string Write(const std::string& id) override {
    this->CompleteRecord();
    return ScenarioEditorOf::EditorOf::Write(id);
  }
};

}  // namespace orchard::tools
