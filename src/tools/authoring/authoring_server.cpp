#include "tools/authoring/authoring_server.h"

#include <algorithm>

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/record.h"
#include "tools/forms/tool_kit.h"

namespace orchard::tools::authoring {
namespace {

using Owner = RecordKind::Owner;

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

Answer AnswerOf(const HttpResponse& response, std::string_view subject) {
  if (!response.Ok()) {
    log::Warning("{} failed: {}", subject,
                 response.IsNetworkError() ? response.error : fmt::format("status {}", response.status));
    TellFailure(subject);
    return std::nullopt;
  }
  ClearFailure();
  log::Debug("{}: status {}", subject, response.status);
  return response.body;
}

Routine<Answer> Ask(HttpRequest request) {
  const std::string subject = FileName(request.url);
  const HttpTransfer transfer = http::Send(std::move(request));
  co_await transfer;
  co_return AnswerOf(transfer.Response(), subject);
}

Answer AskAtOnce(HttpRequest request) {
  const std::string subject = FileName(request.url);
  return AnswerOf(http::SendBlocking(std::move(request)), subject);
}

std::optional<std::vector<std::string>> ListEntries(const RecordKind& kind) {
  const Answer answer = AskAtOnce(kind.owner == Owner::kNone ? Get(kind.list) : Post(kind.list, FolderFields(kind)));
  auto entries = ReadRecord<std::vector<std::string>>(answer.value_or(""));
  if (answer && !entries) log::Warning("{} answered no list", kind.list);
  return entries;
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
  co_return (co_await Ask(Post("GetImageData", {{"filename", name}}))).value_or("");
}

Routine<Answer> NewId(RecordKind kind) {
  const Answer answer = co_await Ask(Get(kind.newNumber));
  const std::string id = Trim(answer.value_or(""));
  if (FitsFileName(id)) co_return id;
  log::Warning("{} gave no usable id, so nothing is saved", kind.newNumber);
  co_return std::nullopt;
}

}  // namespace orchard::tools::authoring
