// Who is asking: the server answers only requests that call it by its own name and that no page of another site sent.
// A page in a browser may send to the loopback address without asking first, and a page whose name is rebound to
// 127.0.0.1 even calls it as its own site; the game and the tools name the server as they called it, and send none of
// what a browser adds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/message.h"

namespace orchard::server {

class OwnSite {
 public:
  // `publicUrl` ("https://example.org/game", or empty) is the address of a front before the server.
  OwnSite(int port, std::string_view publicUrl);

  // Whether a "Host" header names the server: 127.0.0.1, localhost or [::1] with its port, or the public address.
  bool IsOwnHost(std::string_view host) const;
  // Whether an "Origin" or a "Referer" is an http or https address of the server.
  bool IsOwnAddress(std::string_view address) const;

  // The refusal of a request that calls another host, or that a browser marks as sent by a page of another site: by its
  // "Origin", its "Sec-Fetch-Site" ("cross-site" or "same-site") or its "Referer"; absent for any other.
  std::optional<Response> RefusalOf(const Request& request) const;

 private:
  // Lower case, each with its port: "127.0.0.1:8471".
  std::vector<std::string> hosts_;
  // Those that may be called without a port.
  std::vector<std::string> withoutPort_;
};

}  // namespace orchard::server
