#include "tools/forms/request_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/language.h"

namespace orchard::tools::request_line {
namespace {

constexpr Caption kWaiting{"「{}」の応答を待っています…", "Waiting for the authoring server to answer “{}”…",
                           "Warte auf die Antwort des Autorenservers auf „{}“ …",
                           "En attente de la réponse du serveur d’écriture à « {} »…"};
constexpr Caption kAnswered{"「{}」が応答しました。", "“{}” was answered.", "„{}“ wurde beantwortet.",
                            "« {} » a reçu sa réponse."};

constexpr float kAnswerSeconds = 3;

int pending = 0;
Shown shown;
float answerLeft = 0;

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

Shown Now() { return shown; }

void Pass(float seconds) {
  if (shown.kind != Kind::kAnswered) return;
  answerLeft -= seconds;
  if (answerLeft <= 0) shown = {};
}

}  // namespace orchard::tools::request_line
