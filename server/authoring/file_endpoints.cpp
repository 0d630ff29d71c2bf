/*
 * Serves the images and resource files, each handler working below "images/" or "resources/" on
 * the shelf it is given. AddFileEndpoints enters the handlers in the table under their public
 * names.
 */
#include <nlohmann/json.hpp>

#include "server/authoring/endpoints.h"
#include "server/base/refusal.h"

namespace orchard::server {
namespace {

Response Image(const Shelf& shelf, const Request& request) {
  const std::string name = request.Field("filename").value_or("");
  // Shelf::Read would refuse a name that is not plain, so it is tested first. A bad name and a
  // missing image both give an empty body, not a refusal.
  return FileBytes(IsPlainPath(name) ? shelf.Read("images/" + name).value_or("") : "");
}

Response UploadImage(const Shelf& shelf, const Request& request) { return StoreUpload(shelf, "images", request); }

Response ResourceNames(const Shelf& shelf, const Request&) {
  return {.body = nlohmann::json(shelf.List("resources")).dump()};
}

Response ResourceDates(const Shelf& shelf, const Request&) {
  nlohmann::json dates = nlohmann::json::object();
  for (const std::string& name : shelf.List("resources")) dates[name] = shelf.DateOf("resources/" + name);
  return {.body = dates.dump()};
}

// A digest of all names and dates, so that removing a file changes it too.
Response ResourceStamp(const Shelf& shelf, const Request& request) {
  // The JSON object keeps its keys sorted, so an unchanged folder gives the same text and, within
  // one run, the same digest.
  return PlainText(std::to_string(std::hash<std::string>()(ResourceDates(shelf, request).body)));
}

Response Resource(const Shelf& shelf, const Request& request) {
  // Without "filename" the path is "resources/", whose empty last part the shelf refuses as a bad
  // request. A plain name with no file behind it is answered as not found.
  return FileBytes(shelf.Read("resources/" + request.Field("filename").value_or("")));
}

// The field "filename" carries the name as it is; the part's own name has its quotation marks escaped.
Response UploadResource(const Shelf& shelf, const Request& request) {
  if (!request.Field("filename")) return StoreUpload(shelf, "resources", request);
  const std::optional<std::string> file = request.Field("file");
  if (!file) throw Refusal(Status::BadRequest, "file is missing");
  shelf.Write("resources/" + NameField(request, "filename"), *file);
  return PlainText("stored");
}

}  // namespace

void AddFileEndpoints(AuthoringEndpoints& endpoints) {
  endpoints.insert({{"GetImageData", Image},
                    {"UpLoadPNG", UploadImage},
                    {"GetResourcesFileName", ResourceNames},
                    {"GetResourcesDate", ResourceDates},
                    {"GetResourcesCreateTime", ResourceStamp},
                    {"DownloadResources", Resource},
                    {"UpLoadFile", UploadResource}});
}

}  // namespace orchard::server
