#include <nlohmann/json.hpp>

#include "server/authoring/endpoints.h"

namespace orchard::server {
namespace {

Response Image(const Shelf& shelf, const Request& request) {
  const std::string name = request.Field("filename").value_or("");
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
  return PlainText(std::to_string(std::hash<std::string>()(ResourceDates(shelf, request).body)));
}

Response Resource(const Shelf& shelf, const Request& request) {
  return FileBytes(shelf.Read("resources/" + request.Field("filename").value_or("")));
}

Response UploadResource(const Shelf& shelf, const Request& request) { return StoreUpload(shelf, "resources", request); }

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
