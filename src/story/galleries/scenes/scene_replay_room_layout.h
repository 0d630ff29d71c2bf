// The screen "SceneReplayRoom".
#pragma once

namespace orchard {

class Object;

void BuildSceneReplayRoom(Object& screen);

}  // namespace orchard
