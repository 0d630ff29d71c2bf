// The tag that changes one character, such as "[Ren 私服 正面 左 笑 出右]".
#pragma once

#include "stage/characters/characters.h"

namespace orchard {

// Acts on the first character of the cast whose tag the line holds. With `fadeLooks` off a change of look is a cut.
Routine<> PlayCharacterTag(Handle<Characters> characters, std::string line, bool fadeLooks);

}  // namespace orchard
