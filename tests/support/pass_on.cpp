#include "support/pass_on.h"

#include <httplib.h>

namespace orchard {
namespace {

constexpr const char* kPassedHeaders[] = {"X-USER-TOKEN", "X-REQUEST-KEY", "Content-Type", "Origin"};

}  // namespace

bool PassOn(const std::string& origin, const httplib::Request& in, httplib::Response& out) {
  httplib::Client client(origin);
  httplib::Headers headers;
  for (const char* name : kPassedHeaders) {
    if (in.has_header(name)) headers.emplace(name, in.get_header_value(name));
  }
  const auto answer = in.method == "GET" ? client.Get(in.path, headers)
                                         : client.Post(in.path, headers, in.body, in.get_header_value("Content-Type"));
  if (!answer) return false;
  out.status = answer->status;
  out.set_content(answer->body, answer->get_header_value("Content-Type"));
  return true;
}

}  // namespace orchard
