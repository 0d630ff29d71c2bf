// The error that ends a request with a 4xx answer and undoes what it changed.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace orchard::server {

enum class Status { BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Conflict = 409 };

class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& reason, std::optional<int> hour = std::nullopt, bool wrongTries = false)
      : std::runtime_error(reason), status(status), hour(hour), wrongTries(wrongTries) {}

  Status status;
  std::optional<int> hour;  // hours until a take-over is allowed again
  bool wrongTries;          // the wait is for too many wrong codes or passwords, not for a take-over just made
};

}  // namespace orchard::server
