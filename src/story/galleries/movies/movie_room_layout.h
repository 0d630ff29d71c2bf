// The screen "MovieRoom".
#pragma once

namespace orchard {

class Object;

void BuildMovieRoom(Object& screen);

}  // namespace orchard
