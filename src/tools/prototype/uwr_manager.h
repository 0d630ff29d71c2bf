// Web requests that report to a callback, for code that is no routine.
#pragma once

#include <functional>

#include "engine/net/http.h"

namespace orchard::tools::UWRManager {

// Given null when nothing could be sent.
using UWRCallback = std::function<void(const HttpResponse* finished)>;
using ProgressCallback = std::function<void(float downloaded)>;

struct UploadHandler {
  std::string bytes;
  std::string contentType = "application/octet-stream";
};

struct Options {
  std::string method = "GET";
  // A file for the answer; without one it is the response's body.
  std::string downloadHandler;
  std::optional<UploadHandler> uploadHandler;
  std::vector<FormField> headers;
  ProgressCallback progress;
};

// The request lives as long as the first active component of the loaded screens.
void StartWebRequest(const std::string& url, UWRCallback callback, const Options& options = {});
void StartWebRequestJson(const std::string& url, std::string downloadHandler, std::string json, UWRCallback callback);

}  // namespace orchard::tools::UWRManager
