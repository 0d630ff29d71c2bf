#include "tools/lists/record_list.h"

#include "core/input_pause.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "engine/scene/screens.h"
#include "tools/authoring/authoring_server.h"

namespace orchard::tools {
namespace {

// The next row's bin has just moved under the pointer.
Routine<> LetADoubleClickPass() {
  const InputPause pause;
  co_await Seconds(0.4f);
}

}  // namespace

void RecordList::Fetch() {
  std::vector<Row> rows;
  for (const std::string& entry : authoring::ListEntries(kind).value_or(std::vector<std::string>())) {
    auto row = ReadRow(entry, authoring::AskAtOnce(authoring::ReadRequest(kind, entry)).value_or(""));
    if (!row) return log::Warning("{} is no record, so the list stays empty", entry);
    rows.push_back(std::move(*row));
  }
  const BuildScope building;
  for (int position = 0; const Row& row : rows) rowTemplate(row, position++);
}

void RecordList::Delete(const std::string& entry) {
  authoring::AskAtOnce(authoring::DeleteRequest(kind, entry));
  contentObj->DestroyChildren();
  Fetch();
  Start(LetADoubleClickPass());
}

void RecordList::Edit(const Row& row) const {
  row.handOver();
  screens::Load(kind.editorScreen);
}

void RecordList::EditNew() const { screens::Load(kind.editorScreen); }

}  // namespace orchard::tools
