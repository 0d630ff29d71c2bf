// The requests that the chains of the switcher, the hub and the loading sequence are made of. Each step is true when
// the server answered it, so a chain is its steps joined by &&.
#pragma once

#include <vector>

#include "core/my_web_request.h"
#include "core/records/story.h"

namespace orchard::steps {

using Errors = MyWebRequest::ErrorDialogType;
using Step = Routine<bool>;

inline constexpr const char* kOpeningDigest = "main_digest_01";
inline constexpr const char* kCommonStory = "main_story_common";

Step Send(std::string url, Form form, Errors errors);
// Requests that need no fields, one after the other.
Step Fetch(std::vector<std::string> urls, Errors errors);

enum class Version { kUnknown, kOutdated, kAccepted };
// Leaves input on. For an outdated version it tells the player and opens the store page.
Routine<Version> CheckVersion();

// Stories.
Step StartScenario(std::string scenarioID, Errors errors);
// Reports a played scenario of a main story or an event, and takes its `tickets` when the report is kept. A report is
// kept on the device until the server has answered it, and each later report, and each run of the hub, sends the kept
// acts first, with the request key of their first attempt.
Step Report(std::string url, QARVMainSystem::ScenarioFinish_Post report, int tickets = 0);
// Without an id there is nothing to report. Kept as a report is.
Step FinishSideStory(std::string sideStoryID);
// Every kept report and refill; those that the server refuses are dropped. True when none is left to send.
Step SendKeptActs();
bool IsDigestDue();
// Prepares "Main" to play the opening digest and then go to `returnScene`.
Step StartDigest(std::string returnScene);
bool IsPrologueDue();
// Prepares "Main" to play the prologue's next scenario.
Step StartPrologue();

// The home screen.
Step FetchHomeVoices(Errors errors);
// Takes the bonus of the day after `loginBonusGet`'s and unwraps it.
Step ClaimLoginBonus(Errors errors);

// The joined event. Each is false when there is none.
Step AskAboutEvent(std::string url, Errors errors);
Step StartEventScenario(std::string scenarioID, Errors errors);
// Fetches its status and ends it when its time is over. True also when no event is joined.
Step RefreshEvent(Errors errors);

}  // namespace orchard::steps
