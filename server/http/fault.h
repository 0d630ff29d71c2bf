// Ways in which a test can make a request go wrong.
#pragma once

#include <string>
#include <utility>

namespace orchard::server {

struct Fault {
  enum class Kind { Answer, Stall, DropBefore, DropAfter, Garble };

  // Answers this instead of acting; with status 200 it stands in for any answer.
  static Fault Answer(int status, std::string body = R"({"errors":"injected fault"})") {
    return {Kind::Answer, status, std::move(body)};
  }
  // Holds the request until the faults are cleared, then acts.
  static Fault Stall() { return {Kind::Stall}; }
  // Breaks the connection without acting.
  static Fault DropBefore() { return {Kind::DropBefore}; }
  // Acts, and breaks the connection halfway through the answer.
  static Fault DropAfter() { return {Kind::DropAfter}; }
  // Acts, and sends half of the answer as if it were the whole.
  static Fault Garble() { return {Kind::Garble}; }

  Kind kind;
  int status = 0;
  std::string body;
};

// As a number of times: until the faults are cleared.
constexpr int kAlways = -1;

}  // namespace orchard::server
