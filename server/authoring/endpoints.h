// The authoring server's endpoints, by their names without ".php".
#pragma once

#include <map>

#include "server/authoring/shelf.h"
#include "server/http/message.h"

namespace orchard::server {

using AuthoringEndpoint = std::function<Response(const Shelf&, const Request&)>;
using AuthoringEndpoints = std::map<std::string, AuthoringEndpoint, std::less<>>;

// List, read, delete, new number and upload, for each kind of record.
void AddRecordEndpoints(AuthoringEndpoints& endpoints);
// Images and resource files.
void AddFileEndpoints(AuthoringEndpoints& endpoints);

Response PlainText(std::string text);
Response FileBytes(std::optional<std::string> bytes);
// Refuses a value that is not a plain name.
std::string NameField(const Request& request, std::string_view field);
// Stores the part "file" in `folder`, under its own file name.
Response StoreUpload(const Shelf& shelf, const std::string& folder, const Request& request);

}  // namespace orchard::server
