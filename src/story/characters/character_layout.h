// The screens that present the residents.
#pragma once

namespace orchard {

class Object;

void BuildSelectCharacter(Object& screen);
void BuildCharacterIntroduction(Object& screen);

}  // namespace orchard
