#include "server/http/head.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace orchard::server {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// RFC 9110's token: what a header's name is made of.
bool IsToken(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::ranges::all_of(name, [&](unsigned char c) {
    return std::isalnum(c) || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Visible characters, blanks and bytes of UTF-8; no control character but the tab.
bool IsFieldValue(std::string_view value) {
  return std::ranges::none_of(value, [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; });
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

Response Refused(int status, const std::string& errors) { return ErrorResponse(status, errors); }

// The one coding that the server reads is chunked, once and alone.
std::optional<Response> RefusalOfCoding(std::string_view codings) {
  int chunked = 0;
  for (std::string_view rest = codings; !rest.empty();) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    const std::string_view coding = Trimmed(rest.substr(0, comma));
    rest.remove_prefix(std::min(comma + 1, rest.size()));
    if (coding.empty()) continue;
    if (Lowered(coding) != "chunked") return Refused(501, "unknown transfer coding");
    ++chunked;
  }
  if (chunked != 1) return Refused(400, "malformed transfer coding");
  return std::nullopt;
}

std::optional<Response> RefusalOfLength(const std::string& length) {
  std::size_t declared = 0;
  const char* end = length.data() + length.size();
  const auto [stop, error] = std::from_chars(length.data(), end, declared);
  const bool digits = !length.empty() && std::ranges::all_of(length, [](unsigned char c) { return std::isdigit(c); });
  if (!digits || stop != end) return Refused(400, "unreadable length");
  if (error == std::errc::result_out_of_range || declared > kLargestBody) return Refused(413, "oversized body");
  return std::nullopt;
}

}  // namespace

std::string SentHead::Value(std::string_view name) const {
  const auto found = std::ranges::find_if(headers, [&](const auto& header) { return SameName(header.first, name); });
  return found == headers.end() ? "" : found->second;
}

int SentHead::Count(std::string_view name) const {
  return static_cast<int>(
      std::ranges::count_if(headers, [&](const auto& header) { return SameName(header.first, name); }));
}

std::optional<Response> RefusalOfHead(std::string_view head, SentHead& sent) {
  sent = {};
  Response malformed = Refused(400, "malformed head");
  bool requestLine = true;
  while (!head.empty()) {
    const std::size_t end = head.find('\n');
    if (end == std::string_view::npos) return malformed;
    std::string_view line = head.substr(0, end);
    head.remove_prefix(end + 1);
    // A line ends in CRLF, and holds no CR of its own.
    if (!line.ends_with('\r')) return malformed;
    line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) return malformed;
    if (requestLine) {
      sent.method = line.substr(0, line.find(' '));
      requestLine = false;
      continue;
    }
    if (line.empty()) break;
    // A line that begins with a blank would continue the one before it, as HTTP no longer allows.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return malformed;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!IsFieldValue(value)) return malformed;
    sent.headers.emplace_back(line.substr(0, colon), value);
  }
  if (!head.empty() || requestLine) return malformed;

  // Who is asking is told once: of two, a front might read one and the server the other.
  for (const char* once : {"Host", "Origin", "Referer", "Sec-Fetch-Site"}) {
    if (sent.Count(once) > 1) return Refused(400, std::string(once) + " sent twice");
  }
  if (sent.Count("Host") == 0 || sent.Value("Host").empty()) return Refused(400, "missing host");

  // Where the body ends: a front that read it otherwise would take the rest for a request of its own.
  const int lengths = sent.Count("Content-Length");
  const int codings = sent.Count("Transfer-Encoding");
  if (lengths > 1) return Refused(400, "unreadable length");
  if (codings > 1) return Refused(400, "malformed transfer coding");
  if (lengths == 1) {
    if (auto refusal = RefusalOfLength(sent.Value("Content-Length"))) return refusal;
  }
  if (codings == 1) {
    if (auto refusal = RefusalOfCoding(sent.Value("Transfer-Encoding"))) return refusal;
  }
  if (lengths == 1 && codings == 1) return Refused(400, "length and transfer coding together");
  // The library would read a body without either until the connection ends, where HTTP says that it is empty.
  const bool takesBody = sent.method == "POST" || sent.method == "PUT";
  if (takesBody && lengths == 0 && codings == 0) return Refused(411, "length required");
  // It reads no body with other methods, and would read what follows as the next request.
  if (!takesBody && (codings == 1 || (lengths == 1 && sent.Value("Content-Length") != "0"))) {
    return Refused(400, "a body with " + sent.method);
  }
  return std::nullopt;
}

}  // namespace orchard::server
