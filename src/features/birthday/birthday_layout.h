// The birthday entry, "BirthDayRegist".
#pragma once

namespace orchard {

class Object;

void BuildBirthDayRegist(Object& screen);

}  // namespace orchard
