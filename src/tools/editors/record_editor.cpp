/*
 * Carries a record from the form to the authoring server and then goes back to its list. A press
 * on register passes an optional question about a missing name, a check of the number fields, the
 * fetch of an id if there is none, and the upload. Leaving passes a comparison with the form as it
 * was opened. `isProcessing` keeps a second request out, while `registering_` covers the save
 * alone and locks parts of the page.
 */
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
#include "tools/forms/tool_words.h"
#include "tools/lists/record_list.h"

namespace orchard::tools {
namespace {

constexpr Caption kOutOfRange{
    "「{}」の {} は範囲外のため保存できません（{}〜{}）。何も登録していません。",
    "“{}” holds {}, which is outside what it takes ({} to {}), so nothing was registered.",
    "„{}“ enthält {}, das liegt außerhalb dessen, was es annimmt ({} bis {}); es wurde nichts gespeichert.",
    "« {} » contient {}, hors de ce qu’il accepte ({} à {}) : rien n’a été enregistré."};

constexpr Caption kNotWhole{
    "「{}」の {} は整数ではありません（区切りや小数点を使わずに書いてください）。何も登録していません。",
    "“{}” holds {}, which is no whole number (write it without separators or a decimal point), so nothing was "
    "registered.",
    "„{}“ enthält {}, das ist keine ganze Zahl (ohne Trennzeichen und Komma schreiben); es wurde nichts gespeichert.",
    "« {} » contient {}, qui n’est pas un nombre entier (à écrire sans séparateur ni virgule) : rien n’a été "
    "enregistré."};

constexpr Caption kFullWidth{
    "「{}」の {} は全角数字で書かれています（半角数字で書いてください）。何も登録していません。",
    "“{}” holds {}, which is written in full-width digits (write it in half-width ones), so nothing was registered.",
    "„{}“ enthält {}, in Ziffern voller Breite geschrieben (in halbbreiten Ziffern schreiben); es wurde nichts "
    "gespeichert.",
    "« {} » contient {}, écrit en chiffres pleine chasse (à écrire en chiffres demi-chasse) : rien n’a été "
    "enregistré."};

constexpr Caption kUnnamedTitle{"名前のない記録", "A record without a name", "Ein Datensatz ohne Namen",
                                "Un enregistrement sans nom"};
constexpr Caption kUnnamed{"タイトルも名前もない記録です。\nこのまま登録しますか？",
                           "This record has neither a title nor a name. Register it as it is?",
                           "Dieser Datensatz hat weder Titel noch Namen. So speichern?",
                           "Cet enregistrement n’a ni titre ni nom. L’enregistrer tel quel ?"};
constexpr Caption kWaitingTitle{"登録の応答待ち", "Register under way", "Speichern läuft", "Enregistrement en cours"};
// Leaving ends the wait, not what the server may already have.
constexpr Caption kWaiting{
    "登録はまだサーバーの応答を待っています。\n戻ると待つのをやめて一覧を開きます。\n届いたかどうかは一覧で確かめてくだ"
    "さい。",
    "The register is still waiting for the server. Going back stops the wait; the list shows whether it arrived.",
    "Das Speichern wartet noch auf den Server. Zurückgehen beendet das Warten; die Liste zeigt, ob es angekommen ist.",
    "L’enregistrement attend encore le serveur. Revenir met fin à l’attente ; la liste indique s’il est arrivé."};
constexpr Caption kGoBack{"一覧へ戻る", "Go to the list", "Zur Liste", "Aller à la liste"};
constexpr Caption kKeepWaiting{"待つ", "Wait here", "Hier warten", "Attendre ici"};

}  // namespace

void RecordEditor::OnCreate() { display::ShowWindowed(screens::kLandscape); }

// Both states are polled here, so the routines only hold their flags and the page unlocks by
// itself however a save ends.
void RecordEditor::OnUpdate() {
  if (saveButton) ShowBusy(*saveButton, isProcessing);
  for (const Handle<GroupAlpha>& part : lockedWhileRegistering_) {
    if (part) part->interactable = !registering_;
  }
}

Routine<> RecordEditor::PushProcessing() {
  // The question about a missing name is answered later than the check in `PushRegistration`, so
  // the flag is tested again here.
  if (isProcessing) co_return;
  if (const auto refused = form.Refused()) {
    using Refusal = RecordForm::Refusal;
    const Caption& words = refused->why == Refusal::kOutOfRange  ? kOutOfRange
                           : refused->why == Refusal::kFullWidth ? kFullWidth
                                                                 : kNotWhole;
    // Only the words for a number out of range name the range.
    co_return request_line::Failed(fmt::format(fmt::runtime(words.Now()), refused->label, refused->typed,
                                               refused->range.least, refused->range.most));
  }
  // Both flags last as long as the routine, across its waits, and fall on each way out, a failed
  // upload included.
  const ScopedFlag processing(isProcessing);
  const ScopedFlag registering(registering_);
  authoring::Answer id = text_id->text;
  // A record that has an id keeps it, so saving it again uploads under the same one.
  if (id->empty()) id = co_await authoring::NewId(kind);
  if (!id) co_return;
  // An upload whose answer is lost may have arrived, so the next attempt must replace it and not add a second record.
  text_id->text = *id;
  // `Write` copies the controls into the record while it builds the JSON. It has to come after the
  // refusals, because reading the form stores a number that does not parse as 0.
  if (co_await authoring::Ask(authoring::UploadRequest(kind, *id, Write(*id)))) {
    // The list's "New" lies where "Register" was, and must not take the second click of a double click.
    RecordList::letADoubleClickPass = true;
    LeaveForList();
  }
}

void RecordEditor::PushRegistration() {
  if (isProcessing) return;
  // One filled field is enough. A text of blanks counts as empty, and an editor without name
  // fields never asks.
  const bool named = nameFields.empty() || std::ranges::any_of(nameFields, [](const Handle<InputField>& field) {
                       return !Trim(field->Value()).empty();
                     });
  if (named) {
    Start(PushProcessing());
    return;
  }
  dropQuestion->Ask(kUnnamed.Now(), {kUnnamedTitle, word::save, word::keepEditing},
                    [this] { Start(PushProcessing()); });
}

void RecordEditor::ReturnList() {
  if (isProcessing) {
    return dropQuestion->Ask(kWaiting.Now(), {kWaitingTitle, kGoBack, kKeepWaiting}, [this] { LeaveForList(); });
  }
  // The controls are compared as text, so a change that was typed and undone by hand counts as
  // none, whereas "07" in place of "7" counts as one.
  if (form.Remember() == kept_) return LeaveForList();
  dropQuestion->AskBeforeLeaving([this] { LeaveForList(); });
}

void RecordEditor::LeaveForList() const { screens::Load(kind.listScreen); }

Routine<> RecordEditor::TakeNextNumberProcessing() {
  const auto entries = co_await authoring::ListEntries(kind);
  // Without a list the id stays as it is; if that is empty, the save asks the server for one.
  if (!entries) co_return;
  int64_t highest = 0;
  // An entry's number is its file stem without the prefix of the kind, and a rest that is no
  // number counts as 0. Rests of 3, 12 and "draft" give 13, and an empty list gives 1.
  for (const std::string& entry : *entries) {
    highest = std::max<int64_t>(highest, ParseInt(ReplaceFirst(FileStem(entry), kind.prefix, "")).value_or(0));
  }
  text_id->text = std::to_string(highest + 1);
}

}  // namespace orchard::tools
