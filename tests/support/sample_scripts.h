// Every scenario that the server can hand out.
#pragma once

#include <algorithm>

#include "server/catalogue/catalogue.h"

namespace orchard {

// Side stories come first, then the scenarios in the order of their stories and stages. The
// pointers lead into `catalogue`, which must outlive the result and stay unchanged while it is
// used.
inline std::vector<const server::Script*> AllScripts(const server::Catalogue& catalogue) {
  std::vector<const server::Script*> scripts(catalogue.sideStories.size());
  std::ranges::transform(catalogue.sideStories, scripts.begin(), [](const server::SideStory& story) { return &story; });
  for (const server::Place& place : catalogue.AllStories()) {
    for (const server::Stage& stage : place.story->stages) {
      for (const server::Scenario& scenario : stage.scenarios) scripts.push_back(&scenario);
    }
  }
  return scripts;
}

}  // namespace orchard
