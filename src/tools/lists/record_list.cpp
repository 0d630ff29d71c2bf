/*
 * Fetches a list of records from the authoring server, shows them as rows and deletes them on
 * request. A fetch asks for the entries, then reads the records one after another, and makes rows
 * only when all of them could be read. A delete clears the rows and fetches again, so the screen
 * shows what the server holds. Both run as routines that wait for answers, and `isProcessing_`
 * keeps them from overlapping.
 */
#include "tools/lists/record_list.h"

#include <fmt/format.h>

#include "core/input_pause.h"
#include "core/language.h"
#include "engine/base/log.h"
#include "engine/base/scoped_flag.h"
#include "engine/base/strings.h"
#include "engine/routine/waits.h"
#include "engine/scene/screens.h"
#include "engine/text/shaping.h"
#include "tools/authoring/authoring_server.h"
#include "tools/forms/request_line.h"
#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "ui/kit/captions.h"
#include "ui/kit/theme.h"

namespace orchard::tools {
namespace {

// The placeholder takes the address of the request.
constexpr Caption kFetching{"{} から一覧を取得しています…", "Fetching the list from {}…",
                            "Die Liste wird von {} geholt …", "Récupération de la liste depuis {}…"};
constexpr Caption kNotFetched{"一覧を取得できませんでした。", "The list could not be fetched.",
                              "Die Liste konnte nicht geholt werden.", "La liste n’a pas pu être récupérée."};
constexpr Caption kNoList{"{} の応答は一覧ではありませんでした。", "The answer from {} was no list.",
                          "Die Antwort von {} war keine Liste.", "La réponse de {} n’était pas une liste."};
constexpr Caption kUnreadable{"{} を読み込めないため、一覧を表示できません。",
                              "{} could not be read, so no row is shown.",
                              "{} konnte nicht gelesen werden, daher wird keine Zeile gezeigt.",
                              "{} n’a pas pu être lu, aucune ligne n’est donc affichée."};

constexpr Caption kDeleteTitle{"削除の確認", "Delete a record", "Datensatz löschen", "Supprimer un enregistrement"};
constexpr Caption kDelete{"削除する", "Delete", "Löschen", "Supprimer"};
constexpr Caption kDeleteOne{"「{}」を削除しますか？\n元に戻せません。", "Delete “{}”? This cannot be undone.",
                             "„{}“ löschen? Das lässt sich nicht rückgängig machen.",
                             "Supprimer « {} » ? C’est définitif."};
constexpr Caption kDeleteEvent{"「{}」を削除しますか？\nルートとそのシナリオもすべて消え、元に戻せません。",
                               "Delete “{}”? Its routes and all their scenarios are deleted with it. This cannot be "
                               "undone.",
                               "„{}“ löschen? Seine Routen und alle ihre Szenarien werden mit gelöscht. Das lässt sich "
                               "nicht rückgängig machen.",
                               "Supprimer « {} » ? Ses routes et tous leurs scénarios sont supprimés avec lui. C’est "
                               "définitif."};
constexpr Caption kDeleteRoute{"「{}」を削除しますか？\nシナリオもすべて消え、元に戻せません。",
                               "Delete “{}”? All its scenarios are deleted with it. This cannot be undone.",
                               "„{}“ löschen? Alle ihre Szenarien werden mit gelöscht. Das lässt sich nicht rückgängig "
                               "machen.",
                               "Supprimer « {} » ? Tous ses scénarios sont supprimés avec elle. C’est définitif."};

}  // namespace

// `std::exchange` clears the flag as it reads it, so the pause happens once and not at each later
// start. The fetch does not wait for the pause to end.
void RecordList::OnStart() {
  // The list's "New" has just come under the pointer, where "Register" was.
  if (std::exchange(letADoubleClickPass, false)) Start(LetADoubleClickPass());
  Fetch();
}

Routine<> RecordList::FetchProcessing() {
  if (isProcessing_) co_return;
  // Goes down again on every way out, including the early returns after a failure.
  const ScopedFlag processing(isProcessing_);
  const HttpRequest request = authoring::ListRequest(kind);
  Say(fmt::format(fmt::runtime(kFetching.Now()), request.url));
  const authoring::Answer answer = co_await authoring::Ask(request);
  const auto entries = authoring::EntriesOf(kind, answer);
  if (!entries) {
    // Without an answer the request itself failed and its failure is described; with one, the text
    // was not a list.
    co_return Say(answer ? fmt::format(fmt::runtime(kNoList.Now()), request.url)
                         : kNotFetched.Now() + " " + authoring::Describe(authoring::LastFailure()),
                  true);
  }
  // Rows are gathered first and shown last: if the second of three records cannot be read, none
  // appears, rather than a list that looks complete with one.
  std::vector<Row> rows;
  for (const std::string& entry : *entries) {
    // A failed request is passed on as an empty text, which leaves it to `ReadRow` to tell whether
    // there is a record.
    auto row = ReadRow(entry, (co_await authoring::Ask(authoring::ReadRequest(kind, entry))).value_or(""));
    if (!row) {
      log::Warning("{} is no record, so the list stays empty", entry);
      co_return Say(fmt::format(fmt::runtime(kUnreadable.Now()), FileName(entry)), true);
    }
    rows.push_back(std::move(*row));
  }
  // Said even when there are rows, since `OnLateUpdate` hides the notice as soon as the list has a
  // child.
  Say(caption::nothingYet.Now());
  const BuildScope building;
  for (int position = 0; const Row& row : rows) rowTemplate(row, position++);
}

void RecordList::AskToDelete(const std::string& entry, const std::string& named) {
  if (isProcessing_) return;
  // Kinds are told apart by address, so `kind` must refer to the shared objects themselves; a copy
  // of `kEvents` would get the plain question, without the warning about routes and scenarios.
  const Caption& question = &kind == &kEvents ? kDeleteEvent : &kind == &kRoutes ? kDeleteRoute : kDeleteOne;
  deleteQuestion->Ask(fmt::format(fmt::runtime(question.Now()), named), {kDeleteTitle, kDelete, word::keepIt},
                      [this, entry] { Delete(entry); });
}

// `entry` is taken by value because the routine goes on after its caller has returned.
Routine<> RecordList::DeleteProcessing(std::string entry) {
  if (isProcessing_) co_return;
  std::optional<request_line::Shown> failure;
  {
    // The block ends before the new fetch on purpose: with the flag still up, `FetchProcessing`
    // would return at once and leave the list empty.
    const ScopedFlag processing(isProcessing_);
    // The failure is copied right away, as the requests of the fetch below write to the same line.
    if (!co_await authoring::Ask(authoring::DeleteRequest(kind, entry))) failure = request_line::Now();
    // The rows go even if the delete failed; the fetch brings back whatever is still there.
    contentObj->DestroyChildren();
  }
  Start(LetADoubleClickPass());  // the next row's bin has come under the pointer
  co_await FetchProcessing();
  // A failed delete stays told above the list that shows what came of it.
  if (failure && request_line::Now().kind != request_line::Kind::kFailed) request_line::Failed(failure->text);
}

void RecordList::Say(const std::string& state, bool failed) const {
  if (listState) {
    listState->text = state;
    listState->color = failed ? kit::kInk : kit::kFadedInk;
  }
  if (listIcon) {
    listIcon->text = IconText(failed ? "cloud_off" : "local_florist");
    listIcon->color = failed ? kit::kBlossom : kit::kBlossom.WithAlpha(0.4f);
  }
}

void RecordList::OnLateUpdate() {
  // The parent holds both icon and label, so they vanish together once a row exists and return
  // when the rows are destroyed.
  if (listState) listState->Owner().Parent()->SetActive(contentObj->ChildCount() == 0);
}

void RecordList::Edit(const Row& row) const {
  // The record is handed over before the editor's screen is loaded; `EditNew` loads the same
  // screen without this step.
  row.handOver();
  screens::Load(kind.editorScreen);
}

void RecordList::EditNew() const { screens::Load(kind.editorScreen); }

}  // namespace orchard::tools
