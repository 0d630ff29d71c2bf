// Everything that the server offers; docs/server.md gives the format.
#pragma once

#include <algorithm>

#include "server/base/refusal.h"
#include "server/catalogue/extras.h"
#include "server/catalogue/goods.h"
#include "server/catalogue/story.h"

namespace orchard::server {

// Where a scenario or a story lies. `event` is null for a main story.
struct Place {
  const Event* event = nullptr;
  const Story* story = nullptr;
  const Scenario* scenario = nullptr;
};

struct Catalogue {
  std::vector<Character> characters;
  std::vector<Story> stories;
  std::vector<Event> events;
  std::vector<SideStory> sideStories;
  std::vector<Gift> presents;
  std::vector<StoreItem> storeItems;
  std::vector<ShopItem> shopItems;
  std::vector<Gacha> gachas;
  std::vector<std::string> loginDays;
  std::vector<std::string> loginLoop;
  std::vector<Still> stills;
  std::vector<Tip> tips;
  std::vector<Voice> voices;
  std::vector<Notice> notices;
  std::vector<Banner> banners;
  std::vector<Quiz> quizzes;
  std::vector<CheckCategory> checks;

  // The main stories, then the routes of every event.
  std::vector<Place> AllStories() const;
  // These refuse an unknown id.
  Place LocateStory(const std::string& storyID) const;
  Place LocateScenario(const std::string& scenarioID) const;
};

// Both throw an error that names the file or the entry at fault.
Catalogue LoadCatalogue(const std::string& folder);
void CheckCatalogue(const Catalogue& catalogue);

template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, const std::string& id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry& Get(const std::vector<Entry>& entries, const std::string& id) {
  if (const Entry* entry = Find(entries, id)) return *entry;
  throw Refusal(Status::NotFound, "unknown id " + id);
}

}  // namespace orchard::server
