/*
 * Takes request text apart into names, fields and origins, and puts error answers and encoded text
 * together. Forms are cut at their separators first and decoded afterwards, so an escaped "&" or
 * "=" stays inside its value. The cutting works on views into the caller's text, while decoded and
 * encoded results are strings of their own. No state is kept between calls.
 */
#include "server/http/message.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace orchard::server {
namespace {

// Reads "%41" at the front as 'A'. The parse must end exactly after the second digit, so "%4g"
// gives nothing, as does a text too short to hold both digits.
std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + 3;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto escaped = EscapedByte(text);
    decoded += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
    // An escape uses up three characters, anything else one. A "%" that starts no valid escape is
    // kept as it is: "100%+a" becomes "100% a".
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

// Takes everything before the separator, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // Without a separator the piece is the whole text, and the bound keeps the cut from reaching one
  // past its end.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

// A name or an address, with a port: nothing that could end the host or start a path.
bool IsHost(std::string_view host) {
  return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
}

// A front that several others passed the request through lists them all; the first was called by the client.
std::string_view FirstOf(std::string_view list) {
  std::string_view first = list.substr(0, list.find(','));
  while (first.starts_with(' ')) first.remove_prefix(1);
  while (first.ends_with(' ')) first.remove_suffix(1);
  return first;
}

}  // namespace

std::string CalledOrigin(std::string_view forwardedScheme, std::string_view forwardedHost, std::string_view host) {
  const std::string_view scheme = FirstOf(forwardedScheme) == "https" ? "https" : "http";
  // A host named by the front goes before "Host". If that one is unusable the result is empty;
  // "Host" is not tried instead.
  const std::string_view called = FirstOf(forwardedHost).empty() ? host : FirstOf(forwardedHost);
  return IsHost(called) ? std::string(scheme) + "://" + std::string(called) : "";
}

// The view points into `path`, so it must not outlive the request.
std::string_view Request::Name() const {
  std::string_view name = path;
  if (name.starts_with("/api/")) name.remove_prefix(4);
  while (name.starts_with('/')) name.remove_prefix(1);
  return name;
}

std::optional<std::string> Request::Field(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
  return found == fields.end() ? std::nullopt : std::optional(found->second);
}

Response ErrorResponse(int status, const std::string& errors, std::optional<int> hour, bool wrongTries) {
  nlohmann::json body = {{"errors", errors}};
  if (hour) body["hour"] = *hour;
  if (wrongTries) body["wrongTries"] = true;
  // Bytes that are not UTF-8 are replaced, where a plain dump would throw.
  return {.status = status, .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

Fields ParseForm(std::string_view body) {
  Fields fields;
  while (!body.empty()) {
    std::string_view field = TakeUntil(body, '&');
    if (field.empty()) continue;
    // Only the first "=" divides: "a=1=2&&b" gives ("a", "1=2") and ("b", "").
    const std::string_view name = TakeUntil(field, '=');
    fields.emplace_back(UrlDecode(name), UrlDecode(field));
  }
  return fields;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace orchard::server
