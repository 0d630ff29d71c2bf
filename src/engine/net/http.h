// The HTTP client. Certificates are verified, paths are sent as given, and "file://" reads a local path. A request that
// gets no connection, or no byte for a while, ends with a network error (see `http::Configure`).
//
//   const HttpTransfer transfer = http::Send(HttpRequest::Get(url));
//   co_await transfer;
//   if (transfer.Response().Ok()) Use(transfer.Response().body);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/form.h"

namespace orchard {

struct HttpRequest {
  static HttpRequest Get(std::string url);
  // The file appears, whole, only after a success; the response's body stays empty.
  static HttpRequest Download(std::string url, std::string file);
  static HttpRequest PostForm(std::string url, const HttpForm& form);
  static HttpRequest PostMultipart(std::string url, const std::vector<FormPart>& parts);
  static HttpRequest PostBody(std::string url, std::string body, std::string contentType);

  // A header with an empty value is sent too.
  HttpRequest WithHeader(std::string name, std::string value) const;

  std::string url;
  // When empty, POST with a body and GET without.
  std::string method;
  std::optional<std::string> body;
  std::vector<FormField> headers;
  std::string downloadFile;
};

struct HttpResponse {
  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
  bool Ok() const { return status > 0 && !IsNetworkError() && !IsHttpError(); }

  int status = 0;
  std::string body;
  // Why no whole answer arrived, or could be stored.
  std::string error;
  // When the answer's bytes could not be written, why, as an errno value.
  int storeError = 0;
  // The server's certificate was refused; `error` says why.
  bool untrusted = false;
  // The answer's bytes could not be written to the download's file.
  bool unstored = false;
  // The whole request went out before the connection failed, so the server may have acted on it.
  bool delivered = false;
};

struct HttpLimits {
  int connectSeconds = 10;
  // Without a byte in either direction.
  int silentSeconds = 20;
  // Bundles of authorities trusted besides the system's; a missing one is logged and skipped.
  std::vector<std::string> authorityFiles;
};

// One request under way. Destroying it aborts the request.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(HttpTransfer&&) noexcept;
  HttpTransfer& operator=(HttpTransfer&&) noexcept;
  ~HttpTransfer();

  bool Done() const;
  // From 0 to 1; 0 while the answer's length is unknown.
  float Progress() const;
  // From 0 to 1, of the request's body.
  float UploadProgress() const;
  int64_t DownloadedBytes() const;
  // Ends an unfinished transfer with a network error.
  void Abort();
  const HttpResponse& Response() const;

  class State;

 private:
  std::unique_ptr<State> state_;
};

namespace http {

// Applies to the requests sent after it.
void Configure(HttpLimits limits);

[[nodiscard]] HttpTransfer Send(HttpRequest request);
HttpResponse SendBlocking(HttpRequest request);

// Moves all transfers on. The loop calls it once a frame.
void Poll();
// Sends what was asked for since the last call, and finishes nothing. The loop calls it at the end of a frame, so that
// a request leaves in the frame that makes it and its answer can arrive by the next.
void Flush();
// How many transfers are under way.
int Pending();
// Sleeps until a transfer can move on, but no longer than that.
void WaitForActivity(int milliseconds);

}  // namespace http
}  // namespace orchard
