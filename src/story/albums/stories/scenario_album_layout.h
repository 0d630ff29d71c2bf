// The screen "ScenarioAlbum".
#pragma once

namespace orchard {

class Object;

void BuildScenarioAlbum(Object& screen);

}  // namespace orchard
