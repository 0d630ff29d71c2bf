#include "tools/prototype/uwr_manager.h"

#include "engine/scene/screens.h"

namespace orchard::tools::UWRManager {
namespace {

Component* FindHost() {
  for (const Object* screen : screens::AllLoaded()) {
    if (auto* host = FindComponent<Component>(*screen); host && host->IsRunning()) return host;
  }
  return nullptr;
}

HttpRequest RequestFor(const std::string& url, const Options& options) {
  const auto& upload = options.uploadHandler;
  HttpRequest request = upload ? HttpRequest::PostBody(url, upload->bytes, upload->contentType) : HttpRequest::Get(url);
  request.method = options.method;
  request.downloadFile = options.downloadHandler;
  request.headers.insert(request.headers.end(), options.headers.begin(), options.headers.end());
  return request;
}

Routine<> Send(HttpRequest request, UWRCallback callback, ProgressCallback progress) {
  const HttpTransfer transfer = http::Send(std::move(request));
  while (!transfer.Done()) {
    if (progress) progress(transfer.Progress());
    co_await NextFrame();
  }
  callback(&transfer.Response());
}

}  // namespace

void StartWebRequest(const std::string& url, UWRCallback callback, const Options& options) {
  if (!callback) return;
  Component* host = FindHost();
  if (url.empty() || !host) return callback(nullptr);
  host->Start(Send(RequestFor(url, options), std::move(callback), options.progress));
}

void StartWebRequestJson(const std::string& url, std::string downloadHandler, std::string json, UWRCallback callback) {
  StartWebRequest(url, std::move(callback),
                  {"POST", std::move(downloadHandler), UploadHandler{std::move(json), "application/json"}});
}

}  // namespace orchard::tools::UWRManager
