#include "server/http/own_site.h"

#include <algorithm>
#include <cctype>

namespace orchard::server {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

struct Authority {
  std::string host;  // "[::1]" with its brackets
  std::optional<std::string> port;
};

// "example.org:8443", "[::1]:8471", "localhost"; absent for what names no host, or a port that is no number.
std::optional<Authority> AuthorityOf(std::string_view text) {
  const std::size_t hostEnd = text.starts_with('[') ? text.find(']') + 1 : text.find(':');
  if (hostEnd == 0) return std::nullopt;  // an opening bracket without its closing one
  Authority authority{.host = Lowered(text.substr(0, hostEnd))};
  if (authority.host.empty()) return std::nullopt;
  if (hostEnd < text.size()) {
    if (text[hostEnd] != ':') return std::nullopt;
    const std::string_view port = text.substr(hostEnd + 1);
    if (port.empty() || !std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); })) {
      return std::nullopt;
    }
    authority.port = std::string(port);
  }
  return authority;
}

// An http or https address split into its scheme's default port and its authority.
std::optional<std::pair<std::string, std::string_view>> SchemeAndAuthority(std::string_view address) {
  for (const auto& [scheme, port] : {std::pair("http://", "80"), std::pair("https://", "443")}) {
    if (address.size() < std::string_view(scheme).size() ||
        Lowered(address.substr(0, std::string_view(scheme).size())) != scheme) {
      continue;
    }
    address.remove_prefix(std::string_view(scheme).size());
    return std::pair(std::string(port), address.substr(0, address.find_first_of("/?#")));
  }
  return std::nullopt;
}

bool Holds(const std::vector<std::string>& list, const std::string& entry) {
  return std::ranges::find(list, entry) != list.end();
}

Response Refused(const char* errors) { return ErrorResponse(403, errors); }

}  // namespace

OwnSite::OwnSite(int port, std::string_view publicUrl) {
  for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
    hosts_.push_back(name + (":" + std::to_string(port)));
    if (port == 80) withoutPort_.emplace_back(name);
  }
  const auto address = SchemeAndAuthority(publicUrl);
  const std::optional<Authority> authority = address ? AuthorityOf(address->second) : std::nullopt;
  if (!authority) return;
  hosts_.push_back(authority->host + ":" + authority->port.value_or(address->first));
  if (authority->port.value_or(address->first) == address->first) withoutPort_.push_back(authority->host);
}

bool OwnSite::IsOwnHost(std::string_view host) const {
  const std::optional<Authority> authority = AuthorityOf(host);
  if (!authority) return false;
  return authority->port ? Holds(hosts_, authority->host + ":" + *authority->port)
                         : Holds(withoutPort_, authority->host);
}

bool OwnSite::IsOwnAddress(std::string_view address) const {
  const auto split = SchemeAndAuthority(address);
  // Whoever names a user in it means to mislead.
  if (!split || split->second.find('@') != std::string_view::npos) return false;
  const std::optional<Authority> authority = AuthorityOf(split->second);
  return authority && Holds(hosts_, authority->host + ":" + authority->port.value_or(split->first));
}

std::optional<Response> OwnSite::RefusalOf(const Request& request) const {
  // A page whose name was rebound to the loopback address sends its own name.
  if (!IsOwnHost(request.host)) return Refused("foreign host");
  if (!request.origin.empty() && !IsOwnAddress(request.origin)) return Refused("foreign origin");
  // A picture or a link on another site's page sends a GET without "Origin", but a browser says where it was.
  const std::string site = Lowered(request.fetchSite);
  if (!site.empty() && site != "same-origin" && site != "none") return Refused("sent by another site");
  if (!request.referer.empty() && !IsOwnAddress(request.referer)) return Refused("sent by another site");
  return std::nullopt;
}

}  // namespace orchard::server
