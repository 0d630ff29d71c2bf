// What the line at the foot of every tool page says: the request under way, that it was answered, or what failed.
#pragma once

#include <string>
#include <string_view>

namespace orchard::tools::request_line {

enum class Kind { kNone, kWaiting, kAnswered, kFailed };

struct Shown {
  Kind kind = Kind::kNone;
  std::string text;
};

// A request starts; what an earlier one came to is forgotten.
void Began(std::string_view request);
void Answered(std::string_view request);
// Stays until the next request starts or another page opens.
void Failed(std::string line);
// Another page opens.
void Clear();

// What the play that has just ended met and could not show, if anything, told as a failure.
void TellWhatThePlayMet();

Shown Now();
// An answer is told for a few seconds; `seconds` have passed since the last call.
void Pass(float seconds);

}  // namespace orchard::tools::request_line
