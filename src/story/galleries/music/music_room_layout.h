// The screen "MusicRoom".
#pragma once

namespace orchard {

class Object;

void BuildMusicRoom(Object& screen);

}  // namespace orchard
