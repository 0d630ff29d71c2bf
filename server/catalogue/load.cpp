// Reads the catalogue's JSON files.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "server/base/files.h"
#include "server/catalogue/catalogue.h"

namespace orchard::server {

using nlohmann::json;

// Reads a key into the field of the same name. A missing key keeps the default, and a list is appended to.
template <class Field>
static void ReadField(const json& object, const char* key, Field& field) {
  if (object.contains(key)) object[key].get_to(field);
}

// Chosen for vectors because it is the more specialised template. Appending lets several files add
// to the same list of one catalogue.
template <class Entry>
static void ReadField(const json& object, const char* key, std::vector<Entry>& list) {
  if (!object.contains(key)) return;
  // Each element starts from its type's defaults, so a key it leaves out keeps its default. A
  // value that is not an array makes get_ref throw.
  for (const json& entry : object[key].get_ref<const json::array_t&>()) entry.get_to(list.emplace_back());
}

#define READ_FIELD(field) ReadField(object, #field, record.field);
// Builds the from_json that get_to finds for the type. The JSON key is the field's own name, so
// renaming a field changes the file format. A field left off the list is not read: Scenario's
// stage and position come from NumberScenarios instead.
#define RECORD(Type, ...)                                              \
  static void from_json(const json& object, Type& record) {            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__)) \
  }

// A plain string serves every language, but an object must hold all of them, since at() throws for
// a missing key: "Hi" fills four translations, while an object with only en and ja fails at de.
static void from_json(const json& value, Text& text) {
  for (Language language = 0; language < kLanguages.size(); ++language) {
    (value.is_string() ? value : value.at(kLanguages[language])).get_to(text.translations[language]);
  }
}

RECORD(ScriptRoute, script, description, storyPoints, missionPoints)
RECORD(Choice, text, script, points)
RECORD(Scenario, id, title, routes, choices, after, tickets)
RECORD(Stage, id, stage, title, scenarios, present, picture)
RECORD(Story, id, title, character, characters, picture, stages)
RECORD(Reward, id, picture, route, ending, present, withinDays)
RECORD(Event, id, title, description, pictures, running, playDays, rejoinGems, routes, rewards)
RECORD(SideStory, id, title, routes, choices, after, category, characters, picture, free)
RECORD(Gift, id, title, description, picture, item, gems, hearts, fragments, sideStory, adBlock, once, welcome)
RECORD(StoreItem, id, present, sale, nonConsumable, limit, lastsHours)
RECORD(ShopItem, id, present, picture, characters, hearts, technique)
RECORD(Gacha, id, name, description, picture, characters, gems, prizes)
RECORD(Character, id, firstName, lastName)
RECORD(Unlock, story, stage)
RECORD(Still, id, title, picture, characters, unlock)
RECORD(Tip, id, title, content, characters, unlock)
RECORD(Voice, id, character, description, comment, picture, file, fromHour, untilHour, unlock, condition, birthday)
RECORD(Notice, id, category, title, body, picture, daysAgo, lastsHours, forced, unlock)
RECORD(Banner, id, key, picture, description, characters, url)
RECORD(QuizAnswer, text, points)
RECORD(Quiz, id, character, question, answers, tip)
RECORD(CheckCategory, id, question, selections, items, comments, hearts)
RECORD(Catalogue, characters, stories, events, sideStories, presents, storeItems, shopItems, gachas, loginDays,
       loginLoop, stills, tips, voices, notices, banners, quizzes, checks)

static void NumberScenarios(Story& story) {
  // Story::After and Story::PathTo walk the stages by rising number, so their order in the file
  // does not matter.
  std::ranges::sort(story.stages, {}, &Stage::stage);
  for (Stage& stage : story.stages) {
    int position = 0;
    for (Scenario& scenario : stage.scenarios) {
      // Story::After gets from a scenario back to its stage by this number.
      scenario.stage = stage.stage;
      scenario.position = ++position;
    }
  }
}

static std::set<std::string> JsonFilesIn(const std::string& folder) {
  if (!std::filesystem::is_directory(folder)) throw std::runtime_error("there is no catalogue in " + folder);
  // Directories are iterated in no set order; the sorted set makes files load, and lists grow, in
  // the same order for the same paths.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  return files;
}

Catalogue LoadCatalogue(const std::string& folder) {
  Catalogue catalogue;
  for (const std::string& file : JsonFilesIn(folder)) {
    try {
      from_json(json::parse(ReadFile(file)), catalogue);
    } catch (const json::exception& error) {
      // Covers parse errors and mismatched types alike, and adds which file was being read.
      throw std::runtime_error(file + ": " + error.what());
    }
  }
  // Numbering waits for the last file and precedes CheckCatalogue, which thus gets sorted stages.
  // An event's routes are stories too.
  std::ranges::for_each(catalogue.stories, NumberScenarios);
  for (Event& event : catalogue.events) std::ranges::for_each(event.routes, NumberScenarios);
  CheckCatalogue(catalogue);
  return catalogue;
}

}  // namespace orchard::server
