/*
 * Turns the HTTP response for a path into an `Outcome` and, on success, into updated shared
 * records. A refused response goes to `ClassifyError`; any other is looked up in a table that
 * pairs paths with handlers. A handler made from `Keep` stores the parsed answer and then runs its
 * effects, while one made from `Apply` hands the answer to an effect that may refuse it.
 * `ActsOnce` stands apart with a list of its own, so a new path may need an entry in both places.
 */
#include "core/request/endpoints.h"

#include <algorithm>

#include "core/request/answer_effects.h"
#include "core/store/product_list.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"

namespace orchard::MyWebRequest {
namespace {

using namespace QARVMainSystem;

constexpr int kTooManyRequests = 429;

// Replaces the shared record, and then runs what else the answer brings about.
template <auto& field, auto... effects>
bool Keep(std::string_view body) {
  // The record type is taken from the shared optional, so a table row names just the field.
  // Parsing goes into a local first: a body that cannot be read leaves the earlier record in
  // place.
  auto answer = ReadRecord<std::remove_cvref_t<decltype(*field)>>(body);
  if (!answer) return false;
  // Stored before the effects run, because they work on the kept record: the story IDs that
  // `API_CharacterGet` writes would otherwise be lost. The effects run from left to right, and
  // with none given the line below does nothing.
  field = std::move(answer);
  (effects(*field), ...);
  // Reading the body is what decides; a result from an effect would be dropped here. An effect
  // that has to refuse goes through `Apply`.
  return true;
}

// For an answer that is not kept. Its effect may refuse it.
template <typename Record, bool (*effect)(const Record&)>
bool Apply(std::string_view body) {
  const auto answer = ReadRecord<Record>(body);
  // The effect runs only on a record that was read. `API_Register`, for one, returns false on an
  // empty token, and the caller then reports `kUnusable`.
  return answer && effect(*answer);
}

// A plain function pointer suffices, since the field and effects are template arguments; this also
// lets the table be constexpr.
struct Endpoint {
  std::string_view path;
  bool (*handle)(std::string_view body);
};

// The answer of any other path is accepted and ignored.
constexpr Endpoint kEndpoints[] = {
    {"app/version/get", Keep<appVersions, API_AppVersionGet>},
    {"asset/get", Keep<assetGet>},
    {"banner/get", Keep<bannerGet>},
    {"character/get", Keep<characterGet, API_CharacterGet>},
    {"event/end", Keep<eventEnd>},
    {"event/end/get", Keep<eventEndGet>},
    {"event/get", Keep<eventGet>},
    {"event/missionpoint/add", Keep<eventMissionPointAdd, API_EventMissionPointAdd>},
    {"event/read/get", Keep<eventReadGet>},
    {"event/reward/status", Keep<eventRewardStatus>},
    {"event/scenario/end", Keep<eventScenarioEnd>},
    {"event/scenario/start", Keep<eventScenarioStart>},
    {"event/start", Keep<eventStart>},
    {"event/status", Keep<eventStatus>},
    {"event/storypoint/add", Keep<eventStoryPointAdd, API_EventStoryPointAdd>},
    {"info/get", Keep<infoGet>},
    {"limitinfo/get", Keep<limitInfoGet>},
    {"minigame/get", Keep<miniGameGet>},
    {"randomgame/get", Keep<randomGameGet>},
    {"shopitem/buy", Keep<shopItemBuy, API_ShopItemBuy>},
    {"shopitem/get", Keep<shopItemGet>},
    {"storeitem/get", Keep<storeItemGet, SetUpProductList>},
    {"storeitem/log/add", Apply<StoreItemLog, API_StoreItemLogAdd>},
    {"time/get", Keep<timeGet, API_TimeGet>},
    {"transfer/do", Apply<TransferDo, API_TransferDo>},
    {"user/adblock/check", Keep<adBlockCheck>},
    {"user/albumvoice/get", Keep<albumVoiceGet>},
    {"user/check/finish", Keep<checkFinish>},
    {"user/check/get", Keep<checkGet>},
    {"user/check/incentive", Keep<checkIncentive>},
    {"user/check/start", Keep<checkStart>},
    {"user/gacha/detail", Keep<gachaDetail>},
    {"user/gacha/get", Keep<gachaGet>},
    {"user/gacha/play", Keep<gachaPlay, API_GachaPlay>},
    {"user/homevoice/get", Keep<homeVoiceGet>},
    {"user/loginbonus/add", Keep<loginBonusAdd, API_LoginBonusAdd>},
    {"user/loginbonus/get", Keep<loginBonusGet>},
    {"user/mentaltips/get", Keep<mentalTipsGet>},
    {"user/minigame/play", Keep<miniGamePlay>},
    {"user/missionpoint/add", Keep<missionPointAdd, API_MissionPointAdd>},
    {"user/name/save", Keep<nameSave, API_NameSave>},
    {"user/present/add", Keep<presentAdd>},
    {"user/present/get", Keep<presentGet>},
    {"user/present/use", Keep<presentUse>},
    {"user/randomgame/play", Keep<randomGamePlay>},
    {"user/register", Apply<Register, API_Register>},
    {"user/scenario/finish", Keep<scenarioFinish, API_ScenarioFinish>},
    {"user/scenario/start", Keep<scenarioStart>},
    {"user/sidestory/get", Keep<sideStoryGet>},
    {"user/sidestory/start", Keep<sideStoryStart>},
    {"user/stage/get", Keep<stageGet>},
    {"user/stamina/add", Keep<staminaAdd, API_StaminaAdd>},
    {"user/status", Keep<userStatus, API_UserStatus>},
    {"user/status/current/get", Keep<statusCurrentGet, API_StatusCurrentGet>},
    {"user/still/get", Keep<stillGet>},
    {"user/story/get", Keep<storyGet>},
    {"user/storypoint/addStoryGauge", Keep<addStoryGauge, API_AddStoryGauge>},
    {"user/storypoint/addStoryPoint", Keep<addStoryPoint, API_AddStoryPoint>},
    {"user/storystatus/get", Keep<storyStatus>},
};

// A gateway's page in JSON reads as an `APIError` too, with nothing in it that the server writes: only its `errors`
// say that the server turned the request away.
Outcome ClassifyError(const HttpResponse& response, std::string_view url, std::optional<APIError>* refusal) {
  // The body of a 429 is not read, so it ends as `kError` with `refusal` untouched, even if its
  // text says "auth error".
  const auto error = response.status == kTooManyRequests ? std::nullopt : ReadRecord<APIError>(response.body);
  if (!error) return Outcome::kError;
  if (refusal && !error->errors.empty()) *refusal = error;
  // Tested before the messages, so a `transfer/do` with an `hour` counts as too soon whatever
  // `errors` says. On another path `hour` has no effect.
  if (url == "transfer/do" && error->hour) return Outcome::kTakeOverTooSoon;
  if (error->errors == "unknown token") return Outcome::kUnknownToken;
  return error->errors == "auth error" ? Outcome::kAuthError : Outcome::kError;
}

}  // namespace

// False does not mean that a path merely reads: `user/name/save` and `user/scenario/finish` are
// not listed and give false too.
bool ActsOnce(std::string_view url) {
  static constexpr std::string_view kActing[] = {
      "event/missionpoint/add",
      "event/start",
      "event/storypoint/add",
      "shopitem/buy",
      "transfer/do",
      "user/check/finish",
      "user/gacha/play",
      "user/loginbonus/add",
      "user/minigame/play",
      "user/missionpoint/add",
      "user/present/add",
      "user/present/use",
      "user/randomgame/play",
      "user/register",
      "user/stamina/add",
      "user/storypoint/addStoryGauge",
      "user/storypoint/addStoryPoint",
  };
  // Compares the whole path, so a leading slash or a query string would make a listed path miss.
  return std::ranges::find(kActing, url) != std::end(kActing);
}

Outcome CheckRequestErrorAndSwitchAPIFunc(const HttpResponse& response, std::string_view url,
                                          std::optional<APIError>* refusal) {
  // Comes before the table, so that the body of a refusal never reaches a handler and cannot
  // replace a kept record.
  if (response.IsHttpError()) {
    log::Warning("\"{}\" was refused with status {}", url, response.status);
    return ClassifyError(response, url, refusal);
  }
  for (const Endpoint& endpoint : kEndpoints) {
    // `&&` calls the handler only where the path matches. The paths in the table are all
    // different, so at most one handler runs for a response.
    if (endpoint.path == url && !endpoint.handle(response.body)) {
      log::Error("The answer to \"{}\" cannot be used", url);
      return Outcome::kUnusable;
    }
  }
  // Reached after a handler succeeds and also for a path without a row: `user/sidestory/finish`
  // ends here with its body unread.
  return Outcome::kAnswered;
}

}  // namespace orchard::MyWebRequest
