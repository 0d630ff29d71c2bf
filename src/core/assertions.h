// Checks of what must be so. A failed one ends the hook or routine that made it, and is logged.
#pragma once

#include <stdexcept>

namespace orchard {

class AssertException : public std::logic_error {
 public:
  static constexpr const char* kDefaultMessage = "Assertに失敗しました。";

  explicit AssertException(const char* message = kDefaultMessage) : std::logic_error(message) {}
};

namespace Assert {

[[noreturn]] inline void Fail(const char* message = AssertException::kDefaultMessage) {
  throw AssertException(message);
}

// The condition is a boolean, or a function that gives one.
void Check(const auto& condition, const char* message = AssertException::kDefaultMessage) {
  if constexpr (requires { condition(); }) {
    Check(condition(), message);
  } else if (!condition) {
    Fail(message);
  }
}

void NonNull(const auto& object) { Check(static_cast<bool>(object)); }
void Null(const auto& object) { Check(!object); }

}  // namespace Assert
}  // namespace orchard
