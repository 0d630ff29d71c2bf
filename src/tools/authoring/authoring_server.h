// Requests to the authoring server. A failure is logged and gives no answer; nothing is sent again.
#pragma once

#include "engine/net/http.h"
#include "engine/routine/routine.h"
#include "tools/authoring/record_kinds.h"

namespace orchard::tools::authoring {

using Answer = std::optional<std::string>;

HttpRequest Get(std::string_view endpoint);
HttpRequest Post(std::string_view endpoint, const HttpForm& form);
HttpRequest PostParts(std::string_view endpoint, const std::vector<FormPart>& parts);

Answer AnswerOf(const HttpResponse& response, std::string_view subject);
Routine<Answer> Ask(HttpRequest request);
// Holds the frame until the server has answered.
Answer AskAtOnce(HttpRequest request);

// An `entry` is a file name, or a path as the server lists it.
std::optional<std::vector<std::string>> ListEntries(const RecordKind& kind);
HttpRequest ReadRequest(const RecordKind& kind, const std::string& entry);
HttpRequest DeleteRequest(const RecordKind& kind, const std::string& entry);
HttpRequest UploadRequest(const RecordKind& kind, const std::string& id, std::string json);

// The bytes that the server has for that image name; empty when there are none.
Routine<std::string> FetchImage(std::string name);
// Absent also when the server's answer could not be part of a file name.
Routine<Answer> NewId(RecordKind kind);

}  // namespace orchard::tools::authoring
