/*
 * Wraps texts and bytes as responses for the endpoint handlers, and ends a request with a Refusal
 * when a name is not plain or a file is missing.
 */
#include "server/authoring/endpoints.h"

#include <algorithm>

#include "server/base/refusal.h"

namespace orchard::server {
namespace {

std::string Plain(std::string name, std::string_view field) {
  if (!IsPlainName(name)) throw Refusal(Status::BadRequest, std::string(field) + " needs a plain name");
  return name;
}

}  // namespace

Response PlainText(std::string text) { return {.body = std::move(text), .contentType = "text/plain"}; }

Response FileBytes(std::optional<std::string> bytes) {
  if (!bytes) throw Refusal(Status::NotFound, "no such file");
  return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

std::string NameField(const Request& request, std::string_view field) {
  // A missing field becomes the empty name, which Plain refuses, so absent and empty fields get
  // the same answer.
  return Plain(request.Field(field).value_or(""), field);
}

Response StoreUpload(const Shelf& shelf, const std::string& folder, const Request& request) {
  const auto file = std::ranges::find(request.attachments, "file", &Attachment::field);
  if (file == request.attachments.end()) throw Refusal(Status::BadRequest, "file is missing");
  // The name comes from the attachment and is checked before anything is written.
  shelf.Write(folder + "/" + Plain(file->fileName, "file"), *request.Field("file"));
  return PlainText("stored");
}

}  // namespace orchard::server
