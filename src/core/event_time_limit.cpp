/*
 * Reports the joined event to the server as ended once its status reads "end", and keeps its title
 * in the preferences.
 */
#include "core/event_time_limit.h"

#include "core/answer_queries.h"
#include "core/my_web_request.h"
#include "core/preference_keys.h"
#include "engine/storage/preferences.h"

namespace orchard::QARVMainSystem {

Routine<bool> CheckEventLimitOver() {
  if (!eventStatus || eventStatus->status != "end" || !GetJoiningEvent()) co_return false;
  // Copied, so that the title outlasts the wait for the server.
  const QARVEvent event = *GetJoiningEvent();
  co_await MyWebRequest::Post("event/end", OK_RETRY, Form{{"eventID", event.eventID}}.WithLang());
  prefs::SetString(keys::kEventLimitOver, event.title);
  prefs::Save();
  co_return true;
}

}  // namespace orchard::QARVMainSystem
