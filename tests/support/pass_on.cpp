/*
 * Repeats an incoming request against another server and copies the answer back, and runs an
 * httplib server on its own thread for as long as a Serving lives. Gateway and TlsFront call
 * PassOn from the handler they give to Serving.
 */
#include "support/pass_on.h"

#include <httplib.h>

#include <stdexcept>
#include <string_view>

namespace orchard {
namespace {

constexpr const char* kPassedHeaders[] = {"X-USER-TOKEN", "X-REQUEST-KEY", "Content-Type", "Origin"};

}  // namespace

bool PassOn(const std::string& origin, const httplib::Request& in, httplib::Response& out) {
  httplib::Client client(origin);
  httplib::Headers headers;
  const bool multipart = in.is_multipart_form_data();
  for (const char* name : kPassedHeaders) {
    // A multipart form is read into its parts and sent again under a boundary of its own.
    if (in.has_header(name) && !(multipart && std::string_view(name) == "Content-Type")) {
      headers.emplace(name, in.get_header_value(name));
    }
  }
  httplib::MultipartFormDataItems parts;
  for (const auto& [name, part] : in.files) parts.push_back(part);
  const auto answer = in.method == "GET" ? client.Get(in.path, headers)
                      : multipart        ? client.Post(in.path, headers, parts)
                                         : client.Post(in.path, headers, in.body, in.get_header_value("Content-Type"));
  // Only a missing answer counts as failure: an error status such as 500 is copied like any other.
  if (!answer) return false;
  out.status = answer->status;
  out.set_content(answer->body, answer->get_header_value("Content-Type"));
  return true;
}

Serving::Serving(httplib::Server& http, const Handler& handle, const std::string& what) : http_(http) {
  http.Get(".*", handle);
  http.Post(".*", handle);
  http.set_tcp_nodelay(true);
  // Binding comes before the thread starts, so Port() is valid once the constructor returns and a
  // failure is thrown to the caller.
  port_ = http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error(what + " cannot listen");
  thread_ = std::thread([this] { http_.listen_after_bind(); });
}

Serving::~Serving() {
  // stop() ends listen_after_bind, and the join then waits until the thread no longer uses
  // `http_`.
  http_.stop();
  thread_.join();
}

}  // namespace orchard
