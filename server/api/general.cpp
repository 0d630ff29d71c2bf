// The time, the accepted versions, the downloadable files and the cast.
#include "server/api/handlers.h"
#include "server/catalogue/asset_folder.h"

namespace orchard::server {

constexpr auto kAcceptedVersions = "1.0.0";

Json TimeGet(Call& call) {
  return {{"time", {{"date", FormatTime(call.now)}, {"timezone_type", 3}, {"timezone", "UTC"}}}};
}

Json AppVersionGet(Call&) {
  const Json android = {{"platform", "android"}, {"version", kAcceptedVersions}};
  return {{"versions", Json::array({android})}};
}

Json AssetGet(Call& call) {
  // A device that sends no timestamp is treated as knowing nothing newer than time zero.
  const std::string known = call.Has("timestamp") ? call.Field("timestamp") : FormatTime(0);
  // Only the part before a dot has to parse, so a fraction of a second is accepted; the full text
  // is still used for the comparison.
  if (!ParseTime(known.substr(0, known.find('.')))) throw Malformed("timestamp");
  std::string newest = known;
  const Json assets = ListOf(call.assets.List(call.language), [&](const AssetFile& file) -> Json {
    // Compares texts, not times, so both sides must be written in a form whose alphabetical order
    // is the order in time.
    if (file.modified <= known) return {};
    newest = std::max(newest, file.modified);
    return {{"assetID", file.name},
            // A file that every language shares has no language of its own.
            {"lang", file.folder.empty() ? "" : kLanguages[call.language]},
            {"fileURL", call.origin + "/assets/" + file.folder + UrlEncode(file.name)},
            {"fileSize", file.size}};
  });
  // The timestamp starts as the device's own and rises to the newest file listed, so with nothing
  // new the device gets back what it sent.
  return {{"timestamp", newest}, {"assets", assets}};
}

Json CharacterGet(Call& call) {
  const auto describe = [&](const Character& character) {
    Json record = {{"characterID", character.id},
                   {"firstName", call.Say(character.firstName)},
                   {"lastName", call.Say(character.lastName)},
                   {"nickname", call.Say(character.firstName)},
                   {"enable", 1}};
    // A later match overwrites an earlier one, so the last fitting story in the catalogue wins;
    // with none, the record has no "storyID".
    for (const Story& story : call.catalogue.stories) {
      if (story.character == character.id && !story.IsPrologue()) record["storyID"] = story.id;
    }
    return record;
  };
  return {{"characters", ListOf(call.catalogue.characters, describe)}};
}

}  // namespace orchard::server
