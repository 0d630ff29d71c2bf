// What every list of records does. It waits for the server without holding the frame, and shows its rows once every
// record has been read.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/storage/record.h"
#include "engine/text/text.h"
#include "tools/authoring/record_kinds.h"
#include "tools/forms/drop_question.h"

namespace orchard::tools {

class RecordList : public Component {
 public:
  static constexpr bool kCopyable = false;

  struct Row {
    // The record's path, as the server listed it.
    std::string entry;
    std::vector<std::string> cells;
    // Gives the record to its editor.
    std::function<void()> handOver;
  };

  explicit RecordList(const RecordKind& recordKind) : kind(recordKind) {}

  // Set as an editor leaves for its list with a click; the list then takes no click for a moment.
  static inline bool letADoubleClickPass = false;

  const RecordKind& kind;
  Handle<Object> contentObj;
  // Says, while there is no row, whether the list is on its way, could not be fetched or is empty. Its parent is
  // shown only then.
  Handle<Text> listState;
  // Above it: a flower for an empty list, a cut cloud for one that could not be fetched.
  Handle<Text> listIcon;
  // Adds the row at that position to `contentObj`.
  std::function<void(const Row& row, int position)> rowTemplate;
  Handle<DropQuestion> deleteQuestion;

  // Shows no row at all unless every record can be read.
  void Fetch() { Start(FetchProcessing()); }
  // Asks first, naming the record as `named` and what goes with it. Ignored while the list is being fetched.
  void AskToDelete(const std::string& entry, const std::string& named);
  void Delete(const std::string& entry) { Start(DeleteProcessing(entry)); }
  void Edit(const Row& row) const;
  void EditNew() const;

 protected:
  virtual std::optional<Row> ReadRow(const std::string& entry, std::string_view json) const = 0;

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Routine<> FetchProcessing();
  Routine<> DeleteProcessing(std::string entry);
  // A failure reads in ink under its own icon, since it asks the author to act.
  void Say(const std::string& state, bool failed = false) const;

  bool isProcessing_ = false;
};

// The list of the records that `Editor` edits.
template <typename Editor>
class ListOf : public RecordList {
 public:
  using Record = Editor::Record;

  ListOf() : RecordList(Editor::kKind) {}

 protected:
  virtual std::vector<std::string> Cells(const Record& record) const = 0;

 private:
  std::optional<Row> ReadRow(const std::string& entry, std::string_view json) const override {
    const auto record = ReadRecord<Record>(json);
    if (!record) return std::nullopt;
    return Row{entry, Cells(*record), [record] { Editor::static_data = record; }};
  }
};

}  // namespace orchard::tools
