/*
 * Answers requests by finding the endpoint for the path and running it on one shared shelf;
 * preview paths are read from the shelf directly, and a Refusal thrown on the way becomes an error
 * response.
 */
#include "server/authoring/authoring_service.h"

#include "server/base/refusal.h"

namespace orchard::server {

AuthoringService::AuthoringService(const std::string& contentFolder, const std::string& dataFolder)
    : folder_(dataFolder.empty() ? "" : dataFolder + "/authoring"), samples_(contentFolder + "/server/authoring") {
  AddRecordEndpoints(endpoints_);
  AddFileEndpoints(endpoints_);
}

Response AuthoringService::Answer(const Request& request) try {
  constexpr std::string_view kSuffix = ".php";
  // Held through the whole request, so the shelf is made once and used by one request at a time.
  const std::scoped_lock lock(mutex_);
  if (!shelf_) shelf_.emplace(folder_, samples_);

  // The path must begin with kPrefix, which is cut off without being compared.
  const std::string name = request.path.substr(std::string_view(kPrefix).size());
  if (name.starts_with("preview/")) return FileBytes(shelf_->Read(name));
  const auto endpoint = endpoints_.find(name.ends_with(kSuffix) ? name.substr(0, name.size() - kSuffix.size()) : "");
  if (endpoint == endpoints_.end()) return ErrorResponse(404, "unknown path");
  return endpoint->second(*shelf_, request);
} catch (const Refusal& refusal) {
  return ErrorResponse(static_cast<int>(refusal.status), refusal.what());
}

}  // namespace orchard::server
