// Requests and responses, free of any HTTP library.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orchard::server {

// Names and decoded values in the order sent, repeats included.
using Fields = std::vector<std::pair<std::string, std::string>>;

// What a multipart form says about one of its files. The bytes are the field of that name.
struct Attachment {
  std::string field;
  std::string fileName;
  std::string contentType;
};

struct Request {
  std::string method;
  std::string path;   // as sent: "/api/user/status"
  std::string token;  // the "X-USER-TOKEN" header
  // The "X-REQUEST-KEY" header: one for each of the player's actions, the same in every retry of it.
  std::string requestKey;
  // The "Host" header: the name and port that the client called.
  std::string host;
  // What a browser adds to a page's request, each empty when absent: "Origin" names the page's site, "Referer" its
  // address, and "Sec-Fetch-Site" how the page's site stands to the one called ("same-origin", "cross-site", ...).
  std::string origin;
  std::string referer;
  std::string fetchSite;
  std::string contentType;
  // The scheme and host that the client called, from the headers of the request and of a front that passed it on
  // ("https://example.org"); empty when they name no host.
  std::string calledOrigin;
  std::string body;  // empty for a multipart form, whose parts are the fields
  Fields fields;
  std::vector<Attachment> attachments;

  // The path without "/api/" and leading slashes: "user/status", "assets/bg01_android".
  std::string_view Name() const;
  // The first field of that name.
  std::optional<std::string> Field(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  bool cutShort = false;  // the connection breaks halfway through the body
};

using Route = std::function<Response(const Request&)>;

Response ErrorResponse(int status, const std::string& errors, std::optional<int> hour = std::nullopt,
                       bool wrongTries = false);

// From the "X-Forwarded-Proto", "X-Forwarded-Host" and "Host" headers; empty when no usable host is named.
std::string CalledOrigin(std::string_view forwardedScheme, std::string_view forwardedHost, std::string_view host);

Fields ParseForm(std::string_view body);
// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

}  // namespace orchard::server
