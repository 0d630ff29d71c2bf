/*
 * Answers the few commands under one path prefix, chosen by the rest of the path. Gacha checks the
 * wish in the JSON body before it draws any card, and successful answers share one envelope. The
 * random generator is the state that requests share, under a mutex.
 */
#include "server/prototype/prototype_service.h"

#include <nlohmann/json.hpp>

#include "server/base/json_text.h"

namespace orchard::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostDraws = 100;
constexpr int kResidents = 6;

// A command's own answer travels as a text.
Response Success(const Json& data) {
  // The data is dumped twice, so a client parses "data" once more: {} travels as "{}".
  return {.body = Json{{"returnCode", 0}, {"errorMessage", 0}, {"errorDetail", 0}, {"data", data.dump()}}.dump()};
}

}  // namespace

Response PrototypeService::Answer(const Request& request) {
  // Relies on the path beginning with the prefix, as the mount ensures.
  const std::string command = request.path.substr(std::string_view(kPrefix).size());
  if (command == "Gacha") return Gacha(request);
  if (command == "Scenario") return Success(Json::object());
  return ErrorResponse(404, "unknown command");
}

Response PrototypeService::Gacha(const Request& request) {
  const JsonText<Json> wish = ReadJson<Json>(request.body);
  if (wish.tooDeep) return ErrorResponse(400, "body nested too deeply");
  if (!wish.value) return ErrorResponse(400, "unreadable body");
  const Json times = wish.value->is_object() ? wish.value->value("times", Json()) : Json();
  // A missing "times" is null and fails the type check, as do "3" and 2.0.
  if (!times.is_number_integer() || times < 1 || times > kMostDraws) return ErrorResponse(400, "times is out of range");
  Json output = Json::array();
  for (int i = 0; i < times; ++i) output.push_back({{"chara_card_id", DrawCard()}});
  return Success({{"output", output}});
}

// The thousands are the rarity, the units the resident.
int PrototypeService::DrawCard() {
  const std::scoped_lock lock(mutex_);
  // The weights give index 0, 1 or 2, so rarity 1, 2 or 3 at 60, 30 and 10 percent. Rarity 2 with
  // resident 4 makes 2004.
  const int rarity = 1 + std::discrete_distribution<int>({60, 30, 10})(random_);
  return rarity * 1000 + std::uniform_int_distribution<int>(1, kResidents)(random_);
}

}  // namespace orchard::server
