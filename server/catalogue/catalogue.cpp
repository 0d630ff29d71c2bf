/*
 * Finds stories and scenarios by walking one flat list of main stories and event routes. The
 * places hold pointers into the catalogue, so they are valid only while it lives and its vectors
 * are unchanged.
 */
#include "server/catalogue/catalogue.h"

namespace orchard::server {

std::vector<Place> Catalogue::AllStories() const {
  std::size_t count = stories.size();
  for (const Event& event : events) count += event.routes.size();
  std::vector<Place> places;
  places.reserve(count);
  for (const Story& story : stories) places.push_back({.story = &story});
  for (const Event& event : events) {
    for (const Story& route : event.routes) places.push_back({.event = &event, .story = &route});
  }
  return places;
}

Place Catalogue::LocateStory(const std::string& storyID) const {
  for (const Place& place : AllStories()) {
    if (place.story->id == storyID) return place;
  }
  throw Refusal(Status::NotFound, "unknown story " + storyID);
}

Place Catalogue::LocateScenario(const std::string& scenarioID) const {
  // Taken by copy so that the scenario can be filled in. The first story that has the scenario
  // wins, main stories before routes.
  for (Place place : AllStories()) {
    place.scenario = place.story->FindScenario(scenarioID);
    if (place.scenario) return place;
  }
  throw Refusal(Status::NotFound, "unknown scenario " + scenarioID);
}

}  // namespace orchard::server
