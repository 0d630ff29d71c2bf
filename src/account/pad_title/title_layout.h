// The pad title "Title", and the two screens that it passes through.
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildTitle(Object& screen);
// "Logo": the logo, and then the opening movie.
void BuildLogo(Object& screen);
// "Home": enters the game as START does, since the pad title can be reached before anything is downloaded.
void BuildHome(Object& screen);

}  // namespace orchard
