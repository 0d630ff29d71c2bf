// Requests to the authoring server. Each is told at the foot of the page while it waits and when it ends; a failure is
// logged and gives no answer, and nothing is sent again.
#pragma once

#include "engine/net/http.h"
#include "engine/routine/routine.h"
#include "tools/authoring/record_kinds.h"

namespace orchard::tools::authoring {

using Answer = std::optional<std::string>;

HttpRequest Get(std::string_view endpoint);
HttpRequest Post(std::string_view endpoint, const HttpForm& form);
HttpRequest PostParts(std::string_view endpoint, const std::vector<FormPart>& parts);

// Why the last request that failed got no answer.
struct Failure {
  std::string url;
  // The network's reason, or the status that the server answered.
  std::string why;
  // The server answered, with an error status.
  bool refused = false;
};
const Failure& LastFailure();
// What kept `response`, from `url`, from bringing an answer.
Failure FailureOf(const HttpResponse& response, std::string url);
// "No answer came from the address: why."
std::string Describe(const Failure& failure);

// `subject` names the request at the foot of the page; by default, the endpoint's file.
Answer AnswerOf(const HttpResponse& response, const std::string& url, std::string_view subject = {});
Routine<Answer> Ask(HttpRequest request);
// Holds the frame until the server has answered.
Answer AskAtOnce(HttpRequest request);

// An `entry` is a file name, or a path as the server lists it.
HttpRequest ListRequest(const RecordKind& kind);
// Absent also when the answer is no list.
std::optional<std::vector<std::string>> EntriesOf(const RecordKind& kind, const Answer& answer);
Routine<std::optional<std::vector<std::string>>> ListEntries(RecordKind kind);
HttpRequest ReadRequest(const RecordKind& kind, const std::string& entry);
HttpRequest DeleteRequest(const RecordKind& kind, const std::string& entry);
HttpRequest UploadRequest(const RecordKind& kind, const std::string& id, std::string json);

// The bytes that the server has for that image name; empty when there are none.
Routine<std::string> FetchImage(std::string name);
// Says at the foot of the page that the image fetched as `name` shows nothing: the server has none by that name, or
// what it has is no picture. Says nothing where the request itself failed, which has been told.
void TellNoImage(const std::string& name, bool serverHasNone);
// Absent also when the server's answer could not be part of a file name.
Routine<Answer> NewId(RecordKind kind);

}  // namespace orchard::tools::authoring
