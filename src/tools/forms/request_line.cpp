/*
 * Keeps the single message of the foot line, with a count of the requests under way and the
 * seconds that an answer has left. A request reports its start and then its answer or its failure,
 * while the view on the page polls the message and passes the elapsed time on. The state belongs
 * to the program and not to a page, so it has to be cleared when another page opens.
 */
#include "tools/forms/request_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/language.h"
#include "core/play/author_notes.h"

namespace orchard::tools::request_line {
namespace {

constexpr Caption kWaiting{"「{}」の応答を待っています…", "Waiting for the authoring server to answer “{}”…",
                           "Warte auf die Antwort des Autorenservers auf „{}“ …",
                           "En attente de la réponse du serveur d’écriture à « {} »…"};
constexpr Caption kAnswered{"「{}」が応答しました。", "“{}” was answered.", "„{}“ wurde beantwortet.",
                            "« {} » a reçu sa réponse."};

constexpr Caption kInThePlay{"再生中に：{}", "In the play: {}", "Beim Abspielen: {}", "Pendant la lecture : {}"};
constexpr Caption kNoBackground{"背景「{}」がありません。", "There is no background “{}”.",
                                "Den Hintergrund „{}“ gibt es nicht.", "L’arrière-plan « {} » n’existe pas."};
constexpr Caption kNoStill{"スチル「{}」がありません。", "There is no still “{}”.", "Das Standbild „{}“ gibt es nicht.",
                           "L’illustration « {} » n’existe pas."};
constexpr Caption kNoCutIn{"カットイン「{}」がありません。", "There is no cut-in “{}”.",
                           "Das Einblendbild „{}“ gibt es nicht.", "L’image incrustée « {} » n’existe pas."};
constexpr Caption kUnknownTag{
    "タグ {} を読むものがなく、飛ばしました。", "Nothing reads the tag {}, so it was skipped.",
    "Das Tag {} liest nichts, es wurde übersprungen.", "Rien ne lit la balise {}, elle a été ignorée."};

constexpr float kAnswerSeconds = 3;

int pending = 0;
Shown shown;
float answerLeft = 0;

// The words depend on the current language, so the format is known only at run time and has to be
// passed through `runtime`.
std::string Format(const Caption& caption, std::string_view request) {
  return fmt::format(fmt::runtime(caption.Now()), request);
}

}  // namespace

void Began(std::string_view request) {
  ++pending;
  shown = {Kind::kWaiting, Format(kWaiting, request)};
}

void Answered(std::string_view request) {
  // Another request is still under way, or one has failed meanwhile.
  if (--pending > 0 || shown.kind == Kind::kFailed) return;
  // Of two requests under way, the first answer lowers the count to 1 and leaves the waiting
  // words; the second gets here.
  shown = {Kind::kAnswered, Format(kAnswered, request)};
  answerLeft = kAnswerSeconds;
}

void Failed(std::string line) {
  pending = std::max(pending - 1, 0);  // a failure of its own does not start with `Began`
  shown = {Kind::kFailed, std::move(line)};
}

void Clear() {
  pending = 0;
  shown = {};
}

void TellWhatThePlayMet() {
  // All notes are gathered into one line, because each call of `Failed` replaces the words before
  // it.
  std::string told;
  for (const author_notes::Note& note : author_notes::Take()) {
    using NoteKind = author_notes::Note::Kind;
    // A kind that is none of the three pictures is told as a tag that nothing reads.
    const Caption& words = note.kind == NoteKind::kNoBackground ? kNoBackground
                           : note.kind == NoteKind::kNoStill    ? kNoStill
                           : note.kind == NoteKind::kNoCutIn    ? kNoCutIn
                                                                : kUnknownTag;
    told += (told.empty() ? "" : " ") + Format(words, note.name);
  }
  if (!told.empty()) Failed(Format(kInThePlay, told));
}

Shown Now() { return shown; }

void Pass(float seconds) {
  // Waiting and failed lines do not run out; only an answer does, 3 seconds after the latest one.
  if (shown.kind != Kind::kAnswered) return;
  answerLeft -= seconds;
  if (answerLeft <= 0) shown = {};
}

}  // namespace orchard::tools::request_line
