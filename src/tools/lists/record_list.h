// What every list of records does. It waits for the server on the spot, so its first frame shows its rows.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/storage/record.h"
#include "tools/authoring/record_kinds.h"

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

  const RecordKind& kind;
  Handle<Object> contentObj;
  // Adds the row at that position to `contentObj`.
  std::function<void(const Row& row, int position)> rowTemplate;

  // Shows no row at all unless every record can be read.
  void Fetch();
  void Delete(const std::string& entry);
  void Edit(const Row& row) const;
  void EditNew() const;

 protected:
  virtual std::optional<Row> ReadRow(const std::string& entry, std::string_view json) const = 0;

  void OnCreate() override { Fetch(); }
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
