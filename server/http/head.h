// The head of a request as it was sent: its request line and header lines, read strictly. The HTTP library reads them
// loosely (it drops a line with an empty value or without CRLF, and waits for a body whose end it cannot know), and a
// front before the server may read them otherwise, so the server refuses a head that two readers could read apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/http/message.h"

namespace orchard::server {

struct SentHead {
  std::string method;
  Fields headers;  // names as sent, values without the blanks around them

  // The value of the only line of that name, case aside; empty when there is none.
  std::string Value(std::string_view name) const;
  int Count(std::string_view name) const;
};

// Bodies are refused past this size, and heads past `kLargestHead`.
constexpr std::size_t kLargestBody = 16 << 20;
constexpr std::size_t kLargestHead = 64 << 10;

// `head` is the request line and the header lines up to the blank line, each with its line end. The refusal of a head
// that is malformed, names no host or names one twice, or frames its body in a way that is not exactly one plain
// length or one plain chunked coding; absent for a sound head, which is then in `sent`.
std::optional<Response> RefusalOfHead(std::string_view head, SentHead& sent);

}  // namespace orchard::server
