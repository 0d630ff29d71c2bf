#include "tools/editors/record_editor.h"

#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/graphics/display.h"
#include "engine/scene/screens.h"
#include "tools/authoring/authoring_server.h"

namespace orchard::tools {

void RecordEditor::OnCreate() { display::ShowWindowed(screens::kLandscape); }

Routine<> RecordEditor::PushProcessing() {
  if (isProcessing) co_return;
  const ScopedFlag processing(isProcessing);
  authoring::Answer id = text_id->text;
  if (id->empty()) id = co_await authoring::NewId(kind);
  if (!id) co_return;
  // An upload whose answer is lost may have arrived, so the next attempt must replace it and not add a second record.
  text_id->text = *id;
  if (co_await authoring::Ask(authoring::UploadRequest(kind, *id, Write(*id)))) ReturnList();
}

void RecordEditor::ReturnList() const { screens::Load(kind.listScreen); }

void RecordEditor::TakeNextNumber() {
  const auto entries = authoring::ListEntries(kind);
  if (!entries) return;
  int64_t highest = 0;
  for (const std::string& entry : *entries) {
    highest = std::max<int64_t>(highest, ParseInt(ReplaceFirst(FileStem(entry), kind.prefix, "")).value_or(0));
  }
  text_id->text = std::to_string(highest + 1);
}

}  // namespace orchard::tools
