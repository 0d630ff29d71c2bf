#include "tools/editors/record_editor.h"

#include <fmt/format.h>

#include "core/language.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/graphics/display.h"
#include "engine/scene/screens.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"
#include "tools/forms/tool_kit.h"

namespace orchard::tools {
namespace {

constexpr Caption kTooLarge{
    "「{}」の {} は大きすぎて保存できません（-2147483648〜2147483647）。何も登録していません。",
    "“{}” holds {}, which is too large for it (-2147483648 to 2147483647), so nothing was registered.",
    "„{}“ enthält {}, das ist zu groß dafür (-2147483648 bis 2147483647); es wurde nichts gespeichert.",
    "« {} » contient {}, trop grand pour ce champ (-2147483648 à 2147483647) : rien n’a été enregistré."};

constexpr Caption kNotWhole{
    "「{}」の {} は整数ではありません（区切りや小数点を使わずに書いてください）。何も登録していません。",
    "“{}” holds {}, which is no whole number (write it without separators or a decimal point), so nothing was "
    "registered.",
    "„{}“ enthält {}, das ist keine ganze Zahl (ohne Trennzeichen und Komma schreiben); es wurde nichts gespeichert.",
    "« {} » contient {}, qui n’est pas un nombre entier (à écrire sans séparateur ni virgule) : rien n’a été "
    "enregistré."};

}  // namespace

void RecordEditor::OnCreate() { display::ShowWindowed(screens::kLandscape); }

void RecordEditor::OnUpdate() {
  if (saveButton) ShowBusy(*saveButton, isProcessing);
}

Routine<> RecordEditor::PushProcessing() {
  if (isProcessing) co_return;
  if (const auto refused = form.Refused()) {
    const Caption& words = refused->why == RecordForm::Refusal::kTooLarge ? kTooLarge : kNotWhole;
    co_return request_line::Failed(fmt::format(fmt::runtime(words.Now()), refused->label, refused->typed));
  }
  const ScopedFlag processing(isProcessing);
  authoring::Answer id = text_id->text;
  if (id->empty()) id = co_await authoring::NewId(kind);
  if (!id) co_return;
  // An upload whose answer is lost may have arrived, so the next attempt must replace it and not add a second record.
  text_id->text = *id;
  if (co_await authoring::Ask(authoring::UploadRequest(kind, *id, Write(*id)))) LeaveForList();
}

void RecordEditor::ReturnList() {
  if (form.Remember() == kept_) return LeaveForList();
  dropQuestion->AskBeforeLeaving([this] { LeaveForList(); });
}

void RecordEditor::LeaveForList() const { screens::Load(kind.listScreen); }

Routine<> RecordEditor::TakeNextNumberProcessing() {
  const auto entries = co_await authoring::ListEntries(kind);
  if (!entries) co_return;
  int64_t highest = 0;
  for (const std::string& entry : *entries) {
    highest = std::max<int64_t>(highest, ParseInt(ReplaceFirst(FileStem(entry), kind.prefix, "")).value_or(0));
  }
  text_id->text = std::to_string(highest + 1);
}

}  // namespace orchard::tools
