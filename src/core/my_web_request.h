// The one road to the game server. An answer lands in its `QARVMainSystem` field.
//
//   const InputPause pause;
//   const auto used = co_await MyWebRequest::Post("user/present/use", YESNO, Form{{"presentID", id}}.WithLang());
//   if (!used.answered) co_return;
#pragma once

#include <optional>
#include <string>

#include "core/input_pause.h"
#include "core/records/account.h"
#include "engine/net/form.h"
#include "engine/routine/routine.h"

namespace orchard {

struct Form : HttpForm {
  using HttpForm::HttpForm;

  // A copy with the current language as one more field, "lang".
  Form WithLang() const;
};

namespace MyWebRequest {

// How a call meets an HTTP error. A lost connection is always tried again: silently by `NONE`, else after a dialog.
// A call refused for want of an account on a device that holds no token is never sent again, whatever its type.
enum class ErrorDialogType {
  YESNO,       // asks whether to send again
  OK,          // tells the player, and gives up
  OK_RETRY,    // tells the player, and sends again
  NOTIFY,      // leaves it to the caller, who reads the result's `refusal`
  NONE,        // gives up silently
  NONE_RETRY,  // sends again silently
};

struct Result {
  // The call did not give up. Also true after the moved-account dialog, a `NOTIFY` error and a take-over too soon.
  bool ok = false;
  // The server answered this call with a success. Whatever spends, grants, reports or plays goes on only then.
  bool answered = false;
  // The server's own refusal of this call's last attempt, in its words (an error answer that carries `errors`): the
  // call did nothing. Any other error (a gateway's page, too many requests, a body that cannot be read) may have
  // followed an act that the server did, and leaves it absent. No other call changes it.
  std::optional<QARVMainSystem::APIError> refusal;

  bool Refused() const { return refusal.has_value(); }
};

// Without a form, "lang" alone is sent; `postJson` is sent in the form's place. With `eventSystemActiveChange`, input
// is switched off for every attempt and stays off after a success. `dialogText` replaces the standard error texts.
// A call to an endpoint that grants, charges or creates sends the header "X-REQUEST-KEY", the same in all its
// attempts, so that the server acts once: `requestKey` when given (for an action that is kept and sent again in a
// later call), else one made for the call. A call with `requestKey` sends it to any endpoint.
Routine<Result> Post(std::string url, ErrorDialogType errorDialogType, std::optional<Form> form = {},
                     bool eventSystemActiveChange = true, std::optional<std::string> dialogText = {},
                     std::optional<std::string> postJson = {}, std::optional<std::string> requestKey = {});

}  // namespace MyWebRequest

using enum MyWebRequest::ErrorDialogType;

}  // namespace orchard
