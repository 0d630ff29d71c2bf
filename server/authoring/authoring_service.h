// The web server of the authoring tools: records, images, resources and preview files. It asks nobody who they are.
#pragma once

#include <mutex>

#include "server/authoring/endpoints.h"

namespace orchard::server {

class AuthoringService {
 public:
  static constexpr const char* kPrefix = "/authoring/";

  // Its files are in "authoring" below the data folder, which the first request creates.
  AuthoringService(const std::string& contentFolder, const std::string& dataFolder);

  Response Answer(const Request& request);

 private:
  std::string folder_;
  std::string samples_;
  AuthoringEndpoints endpoints_;
  std::mutex mutex_;
  std::optional<Shelf> shelf_;
};

}  // namespace orchard::server
