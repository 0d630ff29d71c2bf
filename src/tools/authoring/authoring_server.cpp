#include "tools/authoring/authoring_server.h"

#include <algorithm>

#include "core/language.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/texture.h"
#include "engine/storage/record.h"
#include "tools/forms/request_line.h"

namespace orchard::tools::authoring {
namespace {

using Owner = RecordKind::Owner;

constexpr Caption kFailed{
    "「{}」に失敗しました。{} 画面はそのままです。もう一度お試しください。",
    "The request “{}” failed. {} Nothing here has changed; please try again.",
    "Die Anfrage „{}“ ist fehlgeschlagen. {} Hier hat sich nichts geändert; bitte versuche es erneut.",
    "La requête « {} » a échoué. {} Rien n’a changé ici ; veuillez réessayer."};
// The server may have acted before the answer went wrong on its way: a gateway's page, a time limit, a dropped line.
constexpr Caption kMayHaveStored{
    "「{}」に失敗しました。{} ただし、サーバーは保存済みかもしれません。"
    "確かめるには読み込み直してください。もう一度送っても、二つにはならず置き換わります。",
    "The request “{}” failed. {} The server may have stored it all the same: read it again to tell. Sending it again "
    "replaces it and adds no second one.",
    "Die Anfrage „{}“ ist fehlgeschlagen. {} Der Server hat es vielleicht trotzdem gespeichert: Lies es neu ein, um es "
    "zu sehen. Erneutes Senden ersetzt es und legt kein zweites an.",
    "La requête « {} » a échoué. {} Le serveur l’a peut-être enregistré malgré tout : relisez-le pour le savoir. Le "
    "renvoyer le remplace sans en ajouter un second."};
constexpr Caption kMayHaveDeleted{
    "「{}」に失敗しました。{} ただし、サーバーでは削除済みかもしれません。取得し直した一覧で確かめられます。",
    "The request “{}” failed. {} The server may have deleted it all the same; the list, fetched again, "
    "shows whether it did.",
    "Die Anfrage „{}“ ist fehlgeschlagen. {} Der Server hat es vielleicht trotzdem gelöscht; die neu geholte Liste "
    "zeigt, ob es so ist.",
    "La requête « {} » a échoué. {} Le serveur l’a peut-être supprimé malgré tout ; la liste, récupérée à nouveau, "
    "l’indique."};
constexpr Caption kNoSuchImage{"サーバーに画像「{}」はありません。", "The server has no image “{}”.",
                               "Der Server hat kein Bild „{}“.", "Le serveur n’a pas d’image « {} »."};
constexpr Caption kNoPicture{"「{}」は画像として読み込めませんでした。", "“{}” could not be read as a picture.",
                             "„{}“ konnte nicht als Bild gelesen werden.", "« {} » n’a pas pu être lu comme image."};
constexpr Caption kNoAnswer{"{} から応答がありませんでした：{}。", "No answer came from {}: {}.",
                            "Von {} kam keine Antwort: {}.", "Aucune réponse de {} : {}."};
constexpr Caption kRefused{"{} がステータス {} を返しました。", "{} answered with status {}.",
                           "{} hat mit Status {} geantwortet.", "{} a répondu avec le statut {}."};

constexpr Caption kSilent{"制限時間内に応答がありません", "it stayed silent past the time limit",
                          "er blieb über die Zeitgrenze hinaus stumm", "il est resté muet au-delà du délai"};
constexpr Caption kClosed{"接続を受け付けていません（サーバーは起動していますか？）",
                          "nothing there accepts connections (is the server running?)",
                          "dort nimmt nichts Verbindungen an (läuft der Server?)",
                          "rien n’y accepte de connexion (le serveur tourne-t-il ?)"};

constexpr Caption kTooManyPixels{
    "「{}」は {} × {} ピクセルあり、画像の上限の{}万ピクセルを超えるため読み込みません。",
    "“{}” is {} × {} pixels, more than the {} million that a picture may have, so it was not read.",
    "„{}“ hat {} × {} Pixel, mehr als die {} Millionen, die ein Bild haben darf; es wurde nicht gelesen.",
    "« {} » fait {} × {} pixels, plus que les {} millions permis pour une image : elle n’a pas été lue."};

Failure lastFailure;

// The network's reason in plain words where it is a common one.
std::string Reason(const HttpResponse& response) {
  if (!response.IsNetworkError()) return std::to_string(response.status);
  if (Contains(response.error, "too slow") || Contains(response.error, "timed out")) return kSilent.Now();
  if (Contains(response.error, "connect")) return kClosed.Now();
  return response.error;
}

enum class Effect { kNone, kStores, kDeletes };

// What a request to `url` does to the server's files.
Effect EffectOf(const std::string& url) {
  const std::string endpoint = FileStem(url);
  if (endpoint == "UpLoadPNG" || endpoint == "UpLoadFile") return Effect::kStores;
  for (const RecordKind* kind :
       {&kStories, &kEvents, &kRoutes, &kRouteScenarios, &kItems, &kShopEntries, &kComments, &kStills}) {
    if (endpoint == kind->upload) return Effect::kStores;
    if (kind->remove && endpoint == kind->remove) return Effect::kDeletes;
  }
  return Effect::kNone;
}

// Only a refusal (a status below 500) or a request that never went out whole show that the server did nothing.
bool MayHaveActed(const HttpResponse& response) {
  return response.IsNetworkError() ? response.delivered : response.status >= 500;
}

std::string UrlOf(std::string_view endpoint) { return settings.AuthoringServerURL + std::string(endpoint) + ".php"; }

HttpForm FolderFields(const RecordKind& kind) {
  switch (kind.owner) {
    case Owner::kEvent: return {{"dirname", FileName(RecordOwners::event)}};
    case Owner::kRoute:
      return {{"dirname1", FileName(RecordOwners::event)}, {"dirname2", FileName(RecordOwners::route)}};
    default: return {};
  }
}

HttpForm FieldsNaming(const RecordKind& kind, const std::string& entry) {
  HttpForm form = FolderFields(kind);
  form.Add("filename", FileName(entry));
  return form;
}

bool FitsFileName(const std::string& id) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\' || c == '"'; };
  return !id.empty() && std::ranges::none_of(id, forbidden);
}

}  // namespace

HttpRequest Get(std::string_view endpoint) { return HttpRequest::Get(UrlOf(endpoint)); }

HttpRequest Post(std::string_view endpoint, const HttpForm& form) {
  return HttpRequest::PostForm(UrlOf(endpoint), form);
}

HttpRequest PostParts(std::string_view endpoint, const std::vector<FormPart>& parts) {
  return HttpRequest::PostMultipart(UrlOf(endpoint), parts);
}

const Failure& LastFailure() { return lastFailure; }

Failure FailureOf(const HttpResponse& response, std::string url) {
  return {std::move(url), Reason(response), !response.IsNetworkError()};
}

std::string Describe(const Failure& failure) {
  return fmt::format(fmt::runtime((failure.refused ? kRefused : kNoAnswer).Now()), failure.url, failure.why);
}

Answer AnswerOf(const HttpResponse& response, const std::string& url, std::string_view subject) {
  const std::string named = subject.empty() ? FileName(url) : std::string(subject);
  if (!response.Ok()) {
    lastFailure = FailureOf(response, url);
    log::Warning("{} failed: {}", named, response.IsNetworkError() ? response.error : lastFailure.why);
    const Effect effect = MayHaveActed(response) ? EffectOf(url) : Effect::kNone;
    const Caption& words = effect == Effect::kStores    ? kMayHaveStored
                           : effect == Effect::kDeletes ? kMayHaveDeleted
                                                        : kFailed;
    request_line::Failed(fmt::format(fmt::runtime(words.Now()), named, Describe(lastFailure)));
    return std::nullopt;
  }
  request_line::Answered(named);
  log::Debug("{}: status {}", named, response.status);
  return response.body;
}

Routine<Answer> Ask(HttpRequest request) {
  const std::string url = request.url;
  request_line::Began(FileName(url));
  const HttpTransfer transfer = http::Send(std::move(request));
  co_await transfer;
  co_return AnswerOf(transfer.Response(), url);
}

Answer AskAtOnce(HttpRequest request) {
  const std::string url = request.url;
  request_line::Began(FileName(url));
  return AnswerOf(http::SendBlocking(std::move(request)), url);
}

HttpRequest ListRequest(const RecordKind& kind) {
  return kind.owner == Owner::kNone ? Get(kind.list) : Post(kind.list, FolderFields(kind));
}

std::optional<std::vector<std::string>> EntriesOf(const RecordKind& kind, const Answer& answer) {
  auto entries = ReadRecord<std::vector<std::string>>(answer.value_or(""));
  if (answer && !entries) log::Warning("{} answered no list", kind.list);
  return entries;
}

Routine<std::optional<std::vector<std::string>>> ListEntries(RecordKind kind) {
  co_return EntriesOf(kind, co_await Ask(ListRequest(kind)));
}

HttpRequest ReadRequest(const RecordKind& kind, const std::string& entry) {
  return Post(kind.read, FieldsNaming(kind, entry));
}

HttpRequest DeleteRequest(const RecordKind& kind, const std::string& entry) {
  return Post(kind.remove, FieldsNaming(kind, entry));
}

HttpRequest UploadRequest(const RecordKind& kind, const std::string& id, std::string json) {
  std::vector<FormPart> parts;
  for (const auto& [name, value] : FolderFields(kind).fields) parts.push_back({name, value});
  // A route's file comes before its folder field, a route scenario's after both of its own.
  parts.insert(kind.owner == Owner::kEvent ? parts.begin() : parts.end(),
               {"file", std::move(json), kind.FileOf(id), kind.contentType});
  return PostParts(kind.upload, parts);
}

Routine<std::string> FetchImage(std::string name) {
  std::string bytes = (co_await Ask(Post("GetImageData", {{"filename", name}}))).value_or("");
  // Its header tells, before anything is decoded.
  if (const auto header = ReadPictureHeader(bytes); header && IsTooLarge(*header)) {
    request_line::Failed(
        fmt::format(fmt::runtime(kTooManyPixels.Now()), name, header->width, header->height,
                    kMostPicturePixels / (Config::languageType == Config::kJapanese ? 10'000 : 1'000'000)));
    co_return "";
  }
  co_return bytes;
}

void TellNoImage(const std::string& name, bool serverHasNone) {
  if (request_line::Now().kind == request_line::Kind::kFailed) return;
  request_line::Failed(fmt::format(fmt::runtime((serverHasNone ? kNoSuchImage : kNoPicture).Now()), name));
}

Routine<Answer> NewId(RecordKind kind) {
  const Answer answer = co_await Ask(Get(kind.newNumber));
  const std::string id = Trim(answer.value_or(""));
  if (FitsFileName(id)) co_return id;
  log::Warning("{} gave no usable id, so nothing is saved", kind.newNumber);
  co_return std::nullopt;
}

}  // namespace orchard::tools::authoring
