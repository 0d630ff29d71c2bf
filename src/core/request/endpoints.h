// The answer dispatch: what an answer of the game server means, and where each endpoint's record goes.
#pragma once

#include <optional>
#include <string_view>

#include "core/records/account.h"

#include "engine/net/http.h"

namespace orchard::MyWebRequest {

enum class Outcome {
  kAnswered,
  kUnusable,  // a success that does not fit its record; the server has acted, so it must not be sent again
  kError,
  kAuthError,  // the account has moved to another device
  kUnknownToken,
  kTakeOverTooSoon,  // the refusal tells the hours to wait
};

// Whether the endpoint grants, charges or creates, so that a repeat must carry the first attempt's request key.
bool ActsOnce(std::string_view url);

// For an attempt that reached the server. Runs a success's handler. `refusal`, when given, receives the server's own
// refusal: an error answer that carries its `errors`, and nothing else.
Outcome CheckRequestErrorAndSwitchAPIFunc(const HttpResponse& response, std::string_view url,
                                          std::optional<QARVMainSystem::APIError>* refusal = nullptr);

}  // namespace orchard::MyWebRequest
