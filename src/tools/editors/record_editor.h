// What every record editor does: take a record from its list, number a new one, save it and go back.
#pragma once

#include "engine/graphics/canvas.h"
#include "engine/storage/record.h"
#include "tools/authoring/record_kinds.h"
#include "tools/forms/drop_question.h"
#include "tools/forms/record_form.h"

namespace orchard::tools {

class RecordEditor : public Component {
 public:
  static constexpr bool kCopyable = false;

  explicit RecordEditor(const RecordKind& recordKind) : kind(recordKind) {}

  const RecordKind& kind;
  RecordForm form;
  // Empty for a record that has no number yet.
  Handle<Text> text_id;
  // Looks busy while a save waits.
  Handle<Button> saveButton;
  Handle<DropQuestion> dropQuestion;
  // The fields that name the record: its title or its name, or each of a comment's texts.
  std::vector<Handle<InputField>> nameFields;
  // A save or an image is waiting for the server; neither starts meanwhile.
  bool isProcessing = false;

  // Leaves for the list only once the server has the record. A number too large for its field saves nothing. Asks
  // first when every field that names the record is empty.
  void PushRegistration();
  // While a register is under way, `part` of the page takes no clicks and no keys, so that nothing is typed that the
  // register would not carry and no other request starts meanwhile; the way back stays open.
  void LockWhileRegistering(Object& part) { lockedWhileRegistering_.emplace_back(part.Add<GroupAlpha>()); }
  // Asks first while the form holds what was not registered, or while a register waits.
  void ReturnList();
  // Makes the number after the highest listed one this record's id.
  void TakeNextNumber() { Start(TakeNextNumberProcessing()); }

 protected:
  // The form is laid out for a window of the frame's size.
  void OnCreate() override;
  // Once the form shows what it was opened with.
  void OnStart() override { kept_ = form.Remember(); }
  void OnUpdate() override;
  // The record that the form describes, as JSON.
  virtual std::string Write(const std::string& id) = 0;
  void LeaveForList() const;

  // The form as it was opened or last registered.
  RecordForm::Contents kept_;

 private:
  std::vector<Handle<GroupAlpha>> lockedWhileRegistering_;
  bool registering_ = false;

  Routine<> PushProcessing();
  Routine<> TakeNextNumberProcessing();
};

// Gives an editor its record. Fields that the form lacks keep what the list handed over.
template <typename RecordType, const RecordKind& kRecordKind, typename Editor = RecordEditor>
class EditorOf : public Editor {
 public:
  using Record = RecordType;
  static constexpr const RecordKind& kKind = kRecordKind;

  EditorOf() : Editor(kKind) {}

  // The record to edit; the screen takes it when it starts.
  static inline std::optional<Record> static_data;
  Record record;

 protected:
  void OnStart() override {
    if (static_data) {
      record = *std::exchange(static_data, std::nullopt);
      this->text_id->text = record.id;
      this->form.Show();
    }
    Editor::OnStart();
  }

  std::string Write(const std::string& id) override {
    this->form.Read();
    record.id = id;
    return WriteRecord(record);
  }
};

}  // namespace orchard::tools
